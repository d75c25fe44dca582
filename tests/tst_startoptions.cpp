// The settings of a start: the school's file first, the command line over it.
#include "ui/startoptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestStartOptions : public QObject {
    Q_OBJECT

private slots:
    void fileThenCommandLine_data();
    void fileThenCommandLine();
    void sheetOptions_data();
    void sheetOptions();
};

void TestStartOptions::fileThenCommandLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("fileError");
    QTest::addColumn<QString>("commandError");
    const QString unknownSection = QStringLiteral("Réglage inconnu « ecole/niveaux » : les réglages sont niveaux, "
                                                  "questions, serie, quitter, aides, lecture et lecture-nombres.");
    const QString badLevel = QStringLiteral("Réglage niveaux : « 4 » n'est pas accepté ; valeurs possibles : 1, 2, 3 "
                                            "ou plusieurs séparés par des virgules (par exemple 1,3).");
    QTest::newRow("nothing") << QByteArray() << QStringList() << QString() << QString() << QString();
    QTest::newRow("Qt's own arguments are left to Qt")
        << QByteArray() << QStringList{"-platform", "offscreen", "-reverse", "-style", "fusion"} << QString()
        << QString() << QString();
    QTest::newRow("the file alone, levels as written") << QByteArray("niveaux=1,3\nserie=cm2b\n") << QStringList()
                                                       << "niveaux=1,3&serie=CM2B" << QString() << QString();
    QTest::newRow("the command line alone") << QByteArray() << QStringList{"--questions=lire", "--quitter=non"}
                                            << "questions=lire&quitter=non" << QString() << QString();
    QTest::newRow("the command line over the file") << QByteArray("niveaux=1,3\nquestions=placer\n")
                                                    << QStringList{"--niveaux=2"} << "niveaux=2&questions=placer"
                                                    << QString() << QString();
    QTest::newRow("the command line's slips as meant") << QByteArray() << QStringList{"-niveaux", "2", "--série=a"}
                                                       << "niveaux=2&serie=A" << QString() << QString();
    QTest::newRow("a section is no setting, the rest taken") << QByteArray("quitter=non\n[ecole]\nniveaux=2\n")
                                                             << QStringList() << "quitter=non" << unknownSection
                                                             << QString();
    QTest::newRow("a bad value in the file: its default") << QByteArray("niveaux=4\nquestions=lire\n")
                                                          << QStringList() << "questions=lire" << badLevel
                                                          << QString();
    QTest::newRow("the same slip typed: refused") << QByteArray() << QStringList{"--niveaux=4", "--questions=lire"}
                                                  << QString() << QString() << badLevel;
    QTest::newRow("an option without a value") << QByteArray() << QStringList{"--serie"} << QString() << QString()
                                               << QStringLiteral("Réglage serie : valeur vide ; valeurs possibles : "
                                                                 "un code de 1 à 12 lettres ou chiffres (par exemple "
                                                                 "CM2B).");
}

void TestStartOptions::fileThenCommandLine()
{
    // The file and the options give what the same settings give in an address; a slip in the
    // file keeps that setting's default and is said, one on the command line refuses it all.
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, query);
    QFETCH(QString, fileError);
    QFETCH(QString, commandError);
    QTemporaryDir system;
    QVERIFY(QDir(system.path()).mkdir(QStringLiteral("virgolande")));
    QFile conf(system.filePath(QStringLiteral("virgolande/virgolande.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    QCOMPARE(conf.write(file), file.size());
    conf.close();
    qputenv("XDG_CONFIG_DIRS", system.path().toLocal8Bit());

    const StartOptions options = readStartOptions(arguments);
    QCOMPARE(QString::fromStdString(options.file.error), fileError);
    QCOMPARE(QString::fromStdString(options.parsed.error), commandError);
    QVERIFY(options.parsed.settings == parseSettings(queryPairs(query.toStdString())).settings);
    QVERIFY(!options.help);
    QCOMPARE(settingsFilePath(), conf.fileName());
}

void TestStartOptions::sheetOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("error");
    QTest::newRow("none: the window") << QStringList{"--niveaux=2"} << QString() << true << QString() << QString();
    QTest::newRow("a sheet with its key") << QStringList{"--fiche=f.pdf", "--niveaux=2", "--serie=A"} << "f.pdf" << true
                                          << QString() << QString();
    QTest::newRow("slips as meant, no key, an address")
        << QStringList{"-fiche", "f.pdf", "--corrige", "non", "-adresse=https://ecole.example/v/", "--serie=A"}
        << "f.pdf" << false << "https://ecole.example/v/" << QString();
    QTest::newRow("a key neither yes nor no") << QStringList{"--fiche=f.pdf", "--corrige=sans"} << "f.pdf" << true
                                              << QString()
                                              << QStringLiteral("Réglage corrige\u00A0: «\u00A0sans\u00A0» n'est pas "
                                                                "accepté\u00A0; valeurs possibles\u00A0: oui ou non.");
}

void TestStartOptions::sheetOptions()
{
    // The sheet's options are read as the settings are, and left out of them.
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, key);
    QFETCH(QString, address);
    QFETCH(QString, error);
    QTemporaryDir system;
    qputenv("XDG_CONFIG_DIRS", system.path().toLocal8Bit());
    const StartOptions options = readStartOptions(arguments);
    QCOMPARE(options.sheetFile, file);
    QCOMPARE(options.sheetKey, key);
    QCOMPARE(options.siteAddress, address);
    QCOMPARE(QString::fromStdString(options.sheetError), error);
    QCOMPARE(QString::fromStdString(options.parsed.error), QString());
}

QTEST_APPLESS_MAIN(TestStartOptions)
#include "tst_startoptions.moc"

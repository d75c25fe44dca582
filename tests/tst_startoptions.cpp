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
};

void TestStartOptions::fileThenCommandLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("query");
    QTest::newRow("nothing") << QByteArray() << QStringList() << QString();
    QTest::newRow("Qt's own arguments are left to Qt") << QByteArray() << QStringList{"-platform", "offscreen", "-reverse"}
                                                       << QString();
    QTest::newRow("the file alone, levels as written") << QByteArray("niveaux=1,3\nserie=cm2b\n") << QStringList()
                                                       << "niveaux=1,3&serie=CM2B";
    QTest::newRow("the command line alone") << QByteArray() << QStringList{"--questions=lire", "--quitter=non"}
                                            << "questions=lire&quitter=non";
    QTest::newRow("the command line over the file") << QByteArray("niveaux=1,3\nquestions=placer\n")
                                                    << QStringList{"--niveaux=2"} << "niveaux=2&questions=placer";
    QTest::newRow("a section is no setting") << QByteArray("[ecole]\nniveaux=2\n") << QStringList()
                                             << "ecole/niveaux=2";
    QTest::newRow("an option without a value") << QByteArray() << QStringList{"--serie"} << "serie=";
}

void TestStartOptions::fileThenCommandLine()
{
    // The file and the options give what the same settings give in an address.
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, query);
    QTemporaryDir system;
    QVERIFY(QDir(system.path()).mkdir(QStringLiteral("virgolande")));
    QFile conf(system.filePath(QStringLiteral("virgolande/virgolande.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    QCOMPARE(conf.write(file), file.size());
    conf.close();
    qputenv("XDG_CONFIG_DIRS", system.path().toLocal8Bit());

    const StartOptions options = readStartOptions(arguments);
    const ParsedSettings expected = parseSettings(queryPairs(query.toStdString()));
    QCOMPARE(QString::fromStdString(options.parsed.error), QString::fromStdString(expected.error));
    QVERIFY(options.parsed.settings == expected.settings);
    QVERIFY(!options.help);
    QCOMPARE(settingsFilePath(), conf.fileName());
}

QTEST_APPLESS_MAIN(TestStartOptions)
#include "tst_startoptions.moc"

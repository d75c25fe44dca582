// The real program started as a teacher might: here, without any graphical session.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString noDisplay = QStringLiteral("virgolande : une session graphique est nécessaire pour lancer ce programme.\n");

// The program started without a display; the school's settings file holds fileText.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run runWithoutDisplay(const QStringList& arguments, const QByteArray& fileText = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QTemporaryDir system;
    QDir(system.path()).mkdir(QStringLiteral("virgolande"));
    QFile file(system.filePath(QStringLiteral("virgolande/virgolande.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(fileText) != fileText.size())
        return {};
    file.close();
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), system.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VIRGOLANDE_PROGRAM), arguments);
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    // The file's place, as the error output names it, the same in every run.
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError()).replace(system.path(), QStringLiteral("ECOLE"))};
}

} // namespace

class TestStart : public QObject {
    Q_OBJECT

private slots:
    void noDisplaySaysSoInFrench_data();
    void noDisplaySaysSoInFrench();
    void settingsAreCheckedFirst_data();
    void settingsAreCheckedFirst();
    void helpInFrench();
    void sheetWithoutDisplay();
};

void TestStart::noDisplaySaysSoInFrench_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plain") << QStringList();
    QTest::newRow("right to left") << QStringList{QStringLiteral("-reverse")};
}

void TestStart::noDisplaySaysSoInFrench()
{
    // With no display the program prints one French line and fails with status 1, without aborting.
    QFETCH(QStringList, arguments);
    const Run run = runWithoutDisplay(arguments);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, noDisplay);
    QVERIFY(run.out.isEmpty());
}

void TestStart::settingsAreCheckedFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    const QString badLevel = QStringLiteral(
        "virgolande : Réglage niveaux : « 4 » n'est pas accepté ; valeurs possibles : 1, 2, 3 ou plusieurs "
        "séparés par des virgules (par exemple 1,3).\n");
    QTest::newRow("good options") << QStringList{"--niveaux=2", "--questions=placer", "--serie=CM2B", "--quitter=non",
                                                 "--aides=non"}
                                  << QByteArray() << 1 << noDisplay;
    QTest::newRow("a bad option") << QStringList{"--niveaux=4"} << QByteArray() << 2 << badLevel;
    QTest::newRow("an unknown option") << QStringList{"--couleur=rouge"} << QByteArray() << 2
                                       << QStringLiteral("virgolande : Réglage inconnu « couleur » : les réglages sont "
                                                         "niveaux, questions, serie, quitter, aides, lecture et "
                                                         "lecture-nombres.\n");
    // The school's file never stops the program: its slip is said and the start goes on.
    QTest::newRow("a bad value in the school's file")
        << QStringList() << QByteArray("niveaux=4\n") << 1
        << QString(badLevel).replace(QStringLiteral("virgolande : "),
                                     QStringLiteral("virgolande : ECOLE/virgolande/virgolande.conf : "))
               + noDisplay;
    QTest::newRow("a stray word typed") << QStringList{"-niveaux", "2", "placer"} << QByteArray() << 2
                                        << QStringLiteral("virgolande : Mot «\u00A0placer\u00A0» inattendu\u00A0: un "
                                                          "réglage s'écrit --nom=valeur, par exemple --niveaux=2.\n");
    QTest::newRow("the file's bad value overridden, still said")
        << QStringList{"--niveaux=2"} << QByteArray("niveaux=4\n") << 1
        << QString(badLevel).replace(QStringLiteral("virgolande : "),
                                     QStringLiteral("virgolande : ECOLE/virgolande/virgolande.conf : "))
               + noDisplay;
    QTest::newRow("a good file, a bad option") << QStringList{"--niveaux=4"} << QByteArray("niveaux=2\n") << 2
                                               << badLevel;
}

void TestStart::settingsAreCheckedFirst()
{
    // Bad options print their French lines and exit with status 2 before any display is
    // needed; good ones, and a school file whatever it holds, reach the start.
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QString, error);
    const Run run = runWithoutDisplay(arguments, file);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, error);
}

void TestStart::helpInFrench()
{
    // --help names every setting with its values, and the school's file, and exits with success.
    const Run run = runWithoutDisplay({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    QVERIFY(run.out.startsWith(QStringLiteral("Utilisation : virgolande")));
    for (const char* line : {"--niveaux=", "--questions=", "--serie=", "--quitter=", "--aides=", "melange, placer ou lire",
                             "/virgolande/virgolande.conf"})
        QVERIFY2(run.out.contains(QString::fromUtf8(line)), line);
}

void TestStart::sheetWithoutDisplay()
{
    // --fiche writes the sheet without any display, with the options' slips taken as meant;
    // a sheet without one level and a code says so and exits with status 2.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fiche.pdf"));
    const Run written = runWithoutDisplay({QStringLiteral("-fiche"), pdf, QStringLiteral("--niveaux"), QStringLiteral("3"),
                                           QStringLiteral("--serie=cm2b"), QStringLiteral("--corrige=non")});
    QCOMPARE(written.status, 0);
    QVERIFY(QFile::exists(pdf));
    const Run refused = runWithoutDisplay({QStringLiteral("--fiche=") + pdf, QStringLiteral("--serie=cm2b")});
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.err, QStringLiteral("virgolande : Une fiche se fait pour un seul niveau et un code de série, par "
                                         "exemple\u00A0: virgolande --fiche=fiche.pdf --niveaux=2 --serie=CM2B\n"));
}

QTEST_GUILESS_MAIN(TestStart)
#include "tst_start.moc"

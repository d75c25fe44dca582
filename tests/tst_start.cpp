// The real program started as a teacher might: here, without any graphical session.
#include <QCoreApplication>
#include <QProcess>
#include <QTest>

class TestStart : public QObject {
    Q_OBJECT

private slots:
    void noDisplaySaysSoInFrench_data();
    void noDisplaySaysSoInFrench();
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VIRGOLANDE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("virgolande : une session graphique est nécessaire pour lancer ce programme.\n"));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestStart)
#include "tst_start.moc"

#include "settingscases.h"

#include "game/settings.h"

#include <QtTest>

#include <cstdint>
#include <string>

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void parsesQuery_data();
    void parsesQuery();
    void seedIsFnv1a_data();
    void seedIsFnv1a();
    void onlyLevel_data();
    void onlyLevel();
    void readAloudFollowsAids_data();
    void readAloudFollowsAids();
};

void TestSettings::parsesQuery_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < settingsCases.size(); ++i)
        QTest::newRow(settingsCases[i].name) << static_cast<int>(i);
}

void TestSettings::parsesQuery()
{
    // A query gives its settings, or the French line naming the bad setting and the defaults.
    QFETCH(int, row);
    const SettingsCase& test = settingsCases[static_cast<std::size_t>(row)];
    const ParsedSettings parsed = parseSettings(queryPairs(test.query));
    QCOMPARE(QString::fromStdString(parsed.error), QString::fromStdString(test.error));
    QVERIFY(parsed.settings == test.expected);
}

void TestSettings::seedIsFnv1a_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<quint32>("seed");
    // The published FNV-1a 32-bit values: the seed can never drift between machines or releases.
    QTest::newRow("empty") << QByteArray("") << quint32(0x811c9dc5);
    QTest::newRow("a") << QByteArray("a") << quint32(0xe40c292c);
    QTest::newRow("foobar") << QByteArray("foobar") << quint32(0xbf9cf968);
}

void TestSettings::seedIsFnv1a()
{
    // A series code's seed is FNV-1a over its bytes.
    QFETCH(QByteArray, code);
    QFETCH(quint32, seed);
    QCOMPARE(seriesSeed(code.toStdString()), seed);
}

void TestSettings::onlyLevel_data()
{
    QTest::addColumn<QString>("levels");
    QTest::addColumn<int>("only");
    QTest::newRow("all three") << "1,2,3" << 0;
    QTest::newRow("two") << "1,3" << 0;
    QTest::newRow("the first") << "1" << 1;
    QTest::newRow("the last") << "3" << 3;
}

void TestSettings::onlyLevel()
{
    // One level offered is the level of every series; more leave the pupil to choose.
    QFETCH(QString, levels);
    QFETCH(int, only);
    const ParsedSettings parsed = parseSettings({{"niveaux", levels.toStdString()}});
    QCOMPARE(static_cast<int>(parsed.settings.onlyLevel()), only);
}

void TestSettings::readAloudFollowsAids_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("mode");
    QTest::newRow("nothing set: the button") << "" << int(ReadAloud::button);
    QTest::newRow("no aids: nothing read") << "aides=non" << int(ReadAloud::off);
    QTest::newRow("no aids, the button asked for") << "aides=non&lecture=bouton" << int(ReadAloud::button);
    QTest::newRow("no aids, read as it appears") << "lecture=auto&aides=non" << int(ReadAloud::automatic);
    QTest::newRow("aids, never read") << "lecture=non" << int(ReadAloud::off);
}

void TestSettings::readAloudFollowsAids()
{
    // Reading aloud is an aid: the button comes with the aids, and without them only when
    // the teacher asks for it.
    QFETCH(QString, query);
    QFETCH(int, mode);
    const ParsedSettings parsed = parseSettings(queryPairs(query.toStdString()));
    QVERIFY(parsed.error.empty());
    QCOMPARE(int(parsed.settings.readAloudMode()), mode);
}

QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"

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
    void parsesCommandLine_data();
    void parsesCommandLine();
    void schoolFileKeepsWhatItCan_data();
    void schoolFileKeepsWhatItCan();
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
    // Each slip of a teacher's is a row here, run by both editions.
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

namespace {

const QString strayTail = QStringLiteral(" inattendu\u00A0: un réglage s'écrit --nom=valeur, par exemple --niveaux=2.");
const QString levelLine = QStringLiteral("Réglage niveaux : « 4 » n'est pas accepté ; valeurs possibles : 1, 2, 3 ou "
                                         "plusieurs séparés par des virgules (par exemple 1,3).");

Settings fromQuery(const QString& query)
{
    return parseSettings(queryPairs(query.toStdString())).settings;
}

QStringList qLines(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

} // namespace

void TestSettings::parsesCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("nothing") << QStringList() << "" << "" << QStringList();
    QTest::newRow("two dashes and =") << QStringList{"--niveaux=2", "--serie=cm2b"} << "niveaux=2&serie=cm2b" << ""
                                      << QStringList();
    QTest::newRow("one dash") << QStringList{"-niveaux=2"} << "niveaux=2" << "" << QStringList();
    QTest::newRow("a space for =") << QStringList{"--niveaux", "2", "--questions", "lire"}
                                   << "niveaux=2&questions=lire" << "" << QStringList();
    QTest::newRow("one dash and a space") << QStringList{"-serie", "cm2b"} << "serie=cm2b" << "" << QStringList();
    QTest::newRow("accents in the name and the value") << QStringList{"--série=cm2b", "--questions=mélange"}
                                                       << "serie=cm2b" << "" << QStringList();
    QTest::newRow("a value that is itself an option is not taken")
        << QStringList{"--serie", "--niveaux=2"} << ""
        << "Réglage serie : valeur vide ; valeurs possibles : un code de 1 à 12 lettres ou chiffres (par exemple CM2B)."
        << QStringList();
    QTest::newRow("a stray word") << QStringList{"--niveaux", "2", "placer"} << ""
                                  << "Mot «\u00A0placer\u00A0»" + strayTail << QStringList();
    QTest::newRow("a lone dash") << QStringList{"-"} << "" << "Mot «\u00A0-\u00A0»" + strayTail << QStringList();
    QTest::newRow("a setting given twice, either way") << QStringList{"--niveaux=1", "-niveaux", "3"} << ""
        << "Réglage niveaux donné 2 fois («\u00A01\u00A0» puis «\u00A03\u00A0»)\u00A0: un seul suffit."
        << QStringList();
    QTest::newRow("every slip, each with its line")
        << QStringList{"--niveaux=4", "placer", "--couleur=rouge"} << ""
        << "3 réglages refusés\u00A0: niveaux «\u00A04\u00A0», «\u00A0placer\u00A0» de trop et «\u00A0couleur\u00A0» inconnu."
        << QStringList{levelLine, "Mot «\u00A0placer\u00A0»" + strayTail,
                       "Réglage inconnu « couleur » : les réglages sont niveaux, questions, serie, quitter, aides, "
                       "lecture et lecture-nombres."};
}

void TestSettings::parsesCommandLine()
{
    // The command line takes one dash, a space for "=" and accents as meant, and refuses a
    // stray word or a setting given twice; the line names every slip, each with its full line.
    QFETCH(QStringList, arguments);
    QFETCH(QString, query);
    QFETCH(QString, error);
    QFETCH(QStringList, lines);
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    const Settings base = fromQuery(QStringLiteral("quitter=non"));
    const ParsedSettings parsed = parseCommandLine(words, base);
    QCOMPARE(QString::fromStdString(parsed.error), error);
    // A refusal leaves the settings it started from.
    Settings expected = error.isEmpty() ? fromQuery(query + "&quitter=non") : base;
    QVERIFY(parsed.settings == expected);
    if (lines.isEmpty() && !error.isEmpty())
        lines << error;
    QCOMPARE(qLines(parsed.lines), lines);
}

void TestSettings::schoolFileKeepsWhatItCan_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all good") << "niveaux=2&quitter=non" << "niveaux=2&quitter=non" << QStringList();
    QTest::newRow("a bad value: its default, the rest taken") << "niveaux=4&quitter=non" << "quitter=non"
                                                              << QStringList{levelLine};
    QTest::newRow("an unknown name beside a good one")
        << "couleur=rouge&niveaux=2" << "niveaux=2"
        << QStringList{"Réglage inconnu « couleur » : les réglages sont niveaux, questions, serie, quitter, aides, "
                       "lecture et lecture-nombres."};
}

void TestSettings::schoolFileKeepsWhatItCan()
{
    // A school's file never stops the program: each refused setting keeps its default and is
    // said, the others apply.
    QFETCH(QString, file);
    QFETCH(QString, query);
    QFETCH(QStringList, lines);
    const ParsedSettings parsed = parseEachSetting(queryPairs(file.toStdString()));
    QVERIFY(parsed.settings == fromQuery(query));
    QCOMPARE(qLines(parsed.lines), lines);
    QCOMPARE(QString::fromStdString(parsed.error), lines.isEmpty() ? QString() : lines.front());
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

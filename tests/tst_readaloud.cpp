// Reading aloud, decided by the game: what it says, when, and what the loudspeaker does with
// or without a French voice, on the window-less fake, which records the words it is given.
#include "gameplay.h"

#include "game/settings.h"
#include "game/speech.h"

#include <QTest>

#include <algorithm>
#include <cctype>

Q_DECLARE_METATYPE(Level)

namespace {

Settings readAloud(std::string_view mode, bool aids = true)
{
    const ParsedSettings parsed =
        parseSettings({{"lecture", std::string(mode)}, {"aides", aids ? "oui" : "non"}});
    if (!parsed.error.empty())
        qFatal("%s", parsed.error.c_str());
    return parsed.settings;
}

// A game whose window has a French voice.
struct Heard : Game {
    Heard(std::uint32_t seed, Settings settings)
        : Game(seed, std::move(settings))
    {
        controller.voicesChanged(true);
    }
};

bool hasDigit(const std::string& words)
{
    return std::any_of(words.begin(), words.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

class TestReadAloud : public QObject {
    Q_OBJECT

private slots:
    void automaticReadsEveryQuestionAndCorrection_data();
    void automaticReadsEveryQuestionAndCorrection();
    void buttonAndKeyReadWhatShows();
    void nothingIsReadWhenTheTeacherSaysNo();
    void withoutAVoiceTheLoudspeakerSaysWhy();
    void theNextActStopsTheReading();
};

void TestReadAloud::automaticReadsEveryQuestionAndCorrection_data()
{
    QTest::addColumn<Level>("level");
    QTest::newRow("tenths") << Level::tenths;
    QTest::newRow("hundredths") << Level::hundredths;
    QTest::newRow("thousandths") << Level::thousandths;
}

void TestReadAloud::automaticReadsEveryQuestionAndCorrection()
{
    // With lecture=auto, each question is said as it shows, then each message and each
    // correction, in order and in words: no digit is left for the engine to read.
    QFETCH(Level, level);
    Heard game(5, readAloud("auto"));
    game.start(level);
    std::vector<std::string> expected;
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const std::string shown = game.view.at(Control::numero).text + "\n" + game.view.at(Control::consigne).text
                                  + "\n" + game.view.at(Control::absc).text;
        expected.push_back(spokenText(shown, NumberReading::units));
        QCOMPARE(game.view.said.back(), expected.back());
        if (i % 3 == 0) {
            game.giveWrongAnswer();
            expected.push_back(spokenText("Non, regardez...", NumberReading::units));
            QVERIFY(game.view.said.size() >= expected.size() + 1);
            expected.push_back(game.view.said[expected.size()]);
            game.okClick();
        } else {
            game.answerRight();
        }
    }
    expected.push_back(spokenText(game.view.messages.back(), NumberReading::units));
    QCOMPARE(game.view.said, expected);
    for (const std::string& words : game.view.said)
        QVERIFY2(!hasDigit(words), words.c_str());
}

void TestReadAloud::buttonAndKeyReadWhatShows()
{
    // With lecture=bouton nothing is said unasked: the loudspeaker and L read what shows, the
    // question during a series; L typed in the answer box is a letter.
    Heard game(seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing(); }), readAloud("bouton"));
    QVERIFY(game.view.at(Control::ecouter).visible);
    game.start(Level::tenths);
    QVERIFY(game.view.said.empty());
    game.click(Control::ecouter);
    QCOMPARE(game.view.said.size(), std::size_t(1));
    QVERIFY(game.view.said.back().starts_with("Question un sur dix."));
    QVERIFY(game.controller.key(Key::listen, false, Control::potard));
    QCOMPARE(game.view.said.size(), std::size_t(2));
    QVERIFY(!game.controller.key(Key::listen, false, Control::rep));
    QCOMPARE(game.view.said.size(), std::size_t(2));
    // While a message is open, L reads the message.
    game.view.type("?");
    game.controller.click(Control::valid);
    QVERIFY(game.controller.key(Key::listen, false, std::nullopt));
    QCOMPARE(game.view.said.back(), spokenText("Non, regardez...", NumberReading::units));
}

void TestReadAloud::nothingIsReadWhenTheTeacherSaysNo()
{
    // With lecture=non, or without the aids and no lecture set, there is no loudspeaker and
    // nothing is ever said.
    for (const Settings& settings : {readAloud("non"), describedSettings()}) {
        Heard game(3, settings);
        QVERIFY(!game.view.at(Control::ecouter).visible);
        game.start(Level::hundredths);
        QVERIFY(!game.controller.key(Key::listen, false, Control::potard));
        game.click(Control::ecouter);
        while (game.state().phase == Phase::asking)
            game.answerWrong();
        QVERIFY(game.view.said.empty());
        QCOMPARE(game.view.silences, 0);
    }
    // lecture set by the teacher reads aloud even without the aids.
    Game game(3, readAloud("bouton", false));
    QVERIFY(game.view.at(Control::ecouter).visible);
}

void TestReadAloud::withoutAVoiceTheLoudspeakerSaysWhy()
{
    // Until the window has a French voice the loudspeaker is disabled and its hint says why;
    // with one, it reads; the rest plays as ever.
    Game game(3, readAloud("auto"));
    QVERIFY(game.view.at(Control::ecouter).visible);
    QVERIFY(!game.view.at(Control::ecouter).enabled);
    QCOMPARE(game.view.at(Control::ecouter).hint, std::string("Aucune voix française n'est installée sur cet ordinateur"));
    game.start(Level::tenths);
    game.answerRight();
    QVERIFY(game.view.said.empty());
    game.controller.voicesChanged(true);
    QVERIFY(game.view.at(Control::ecouter).enabled);
    QCOMPARE(game.view.at(Control::ecouter).hint, std::string(controlRow(Control::ecouter).hint));
    game.click(Control::ecouter);
    QCOMPARE(game.view.said.size(), std::size_t(1));
}

void TestReadAloud::theNextActStopsTheReading()
{
    // Whatever is being read stops when the pupil acts: a click, OK.
    Heard game(3, readAloud("bouton"));
    game.start(Level::tenths);
    const int before = game.view.silences;
    game.answerRight();
    QVERIFY(game.view.silences > before);
}

QTEST_APPLESS_MAIN(TestReadAloud)
#include "tst_readaloud.moc"

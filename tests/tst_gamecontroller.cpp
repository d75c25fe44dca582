// The course of a game, driven through the controller's handlers against a window
// without a display.
#include "gameplay.h"
#include "phases.h"
#include "seeds.h"

#include "explanationcases.h"

#include "game/aids.h"
#include "game/explanation.h"
#include "game/reportlines.h"
#include "game/settings.h"

#include "game/gamecontroller.h"
#include "model/decimaltext.h"
#include "model/geometry.h"
#include "model/random.h"

#include <QTest>

#include <utility>

namespace {

const std::string imprecise = "Le placement n'est pas assez précis. Décalez le point A.";
const std::string wrong = "Non, regardez...";

std::string describedFinalMessage(int score)
{
    return "C'est terminé, votre score est " + std::to_string(score) + " sur 10";
}


} // namespace

class TestGameController : public QObject {
    Q_OBJECT

private slots:
    void levelClickShowsNewSeriesAndUnchecks_data();
    void levelClickShowsNewSeriesAndUnchecks();
    void questionIsPresentedFromItsRecord_data();
    void questionIsPresentedFromItsRecord();
    void sliderMovesPointAndColoursDisc();
    void firstPlacingWithoutMovingIsImprecise();
    void laterPlacingWithoutMovingIsCorrected();
    void resetToSamePositionKeepsDiscColour();
    void placementAcceptanceAroundTarget_data();
    void placementAcceptanceAroundTarget();
    void readingMustBeExact_data();
    void readingMustBeExact();
    void wholeSeries_data();
    void wholeSeries();
    void wrongLastAnswerCorrectsBeforeFinalMessage();
    void correctionJudgesNothingUntilOk();
    void handlersOfHiddenControlsDoNothing();
    void keyboardFocusFollowsTheGame();
    void quitClosesTheWindow();
    void settingsShapeTheGame_data();
    void settingsShapeTheGame();
    void levelNotOfferedIsIgnored();
    void codeGivesTheSameSeries();
    void aidsShowProgress_data();
    void aidsShowProgress();
    void wrongReadingExplained_data();
    void wrongReadingExplained();
    void wrongPlacingExplained_data();
    void wrongPlacingExplained();
    void helpOpensAsAMessage_data();
    void helpOpensAsAMessage();
    void reportRecordsTheSeries_data();
    void reportRecordsTheSeries();
    void reportIsOfferedBetweenSeriesOnly();
    void messageHoldsEveryOtherEvent_data();
    void messageHoldsEveryOtherEvent();
    void startShapesHoldWhatSettingsHide();
};

void TestGameController::levelClickShowsNewSeriesAndUnchecks_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<Control>("button");
    QTest::newRow("tenths") << Level::tenths << Control::level1;
    QTest::newRow("hundredths") << Level::hundredths << Control::level2;
    QTest::newRow("thousandths") << Level::thousandths << Control::level3;
}

void TestGameController::levelClickShowsNewSeriesAndUnchecks()
{
    // A level click records the level, leaves no level checked and offers "Nouvelle série".
    QFETCH(Level, level);
    QFETCH(Control, button);
    Game game;
    QCOMPARE(game.visible(), game.expectedVisible());

    game.chooseLevel(level);

    QCOMPARE(game.state().level, level);
    QCOMPARE(game.state().phase, Phase::ready);
    QVERIFY(!game.view.at(button).checked);
    QCOMPARE(game.visible(), game.expectedVisible());

    // The choice cannot be changed before the series is over.
    game.level1Click();
    QCOMPARE(game.state().level, level);
}

void TestGameController::questionIsPresentedFromItsRecord_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("placing");
    for (Level level : {Level::tenths, Level::hundredths, Level::thousandths}) {
        const QByteArray name = QByteArray::number(static_cast<int>(level));
        QTest::newRow(name + " placing") << level << true;
        QTest::newRow(name + " reading") << level << false;
    }
}

void TestGameController::questionIsPresentedFromItsRecord()
{
    // Ticks, labels, point A and the instruction all follow from the question's record.
    QFETCH(Level, level);
    QFETCH(bool, placing);
    Game game(seedWhere(level, [&](const Series& s) { return s[1].isPlacing() == placing; }));
    game.start(level);

    QCOMPARE(game.state().questionIndex, 1);
    QCOMPARE(game.state().phase, Phase::asking);
    QCOMPARE(game.visible(), game.expectedVisible());
    const Question& q = game.q();
    const Control labels[] = {Control::l01, Control::l02, Control::l03, Control::l04};
    const Control ticks[] = {Control::g01, Control::g02, Control::g03, Control::g04};
    for (int a = 1; a <= 4; ++a) {
        QCOMPARE(game.view.at(labels[a - 1]).left, graduationLeft(a, q.shift));
        QCOMPARE(game.view.at(ticks[a - 1]).left, graduationLeft(a, q.shift));
        QCOMPARE(game.view.at(labels[a - 1]).text, tickLabel(q, level, a));
    }
    if (placing) {
        QCOMPARE(game.view.at(Control::consigne).text,
                 std::string("Placez le point A de façon à ce que son abscisse soit :"));
        QCOMPARE(game.view.at(Control::absc).text, abscissaText(q, level));
        QCOMPARE(game.view.at(Control::pt).left, sliderOffset);
        QCOMPARE(game.view.position(Control::potard), 0);
    } else {
        QCOMPARE(game.view.at(Control::consigne).text, std::string("Quelle est l'abscisse du point A ?"));
        QCOMPARE(game.view.at(Control::absc).text, std::string());
        QCOMPARE(game.view.at(Control::rep).text, std::string());
        QCOMPARE(game.view.at(Control::pt).left, targetLeft(q));
    }
}

void TestGameController::sliderMovesPointAndColoursDisc()
{
    // Point A follows the slider at position + 62; the disc is green within a pixel of a graduation.
    Game game(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); }));
    game.start(Level::tenths);
    for (int position : {1, 2, 18, 19, 20, 21, 22, 440, 899, 900, 0}) {
        game.view.moveSlider(position);
        QCOMPARE(game.view.at(Control::pt).left, position + 62);
        QCOMPARE(game.view.indicator, onGraduation(position) ? Indicator::green : Indicator::red);
    }
}

void TestGameController::firstPlacingWithoutMovingIsImprecise()
{
    // The disc starts red, so the first Placing question validated untouched is refused as imprecise.
    Game game(seedWhere(Level::hundredths, [](const Series& s) { return s[1].isPlacing(); }));
    game.start(Level::hundredths);

    game.validClick();

    QCOMPARE(game.view.messages, std::vector<std::string>{imprecise});
    QCOMPARE(game.state().phase, Phase::asking);
    QCOMPARE(game.state().questionIndex, 1);
    QCOMPARE(game.visible(), game.expectedVisible());

    // The question stays open: the pupil can still place A and score.
    game.answerRight();
    QCOMPARE(game.state().score, 1);
    QCOMPARE(game.state().questionIndex, 2);
}

void TestGameController::laterPlacingWithoutMovingIsCorrected()
{
    // Resetting the slider to 0 turns the disc green, so an untouched later placement is judged wrong.
    Game game(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing() && s[2].isPlacing(); }));
    game.start(Level::tenths);
    game.answerRight();
    QCOMPARE(game.state().questionIndex, 2);
    QCOMPARE(game.view.indicator, Indicator::green);

    game.validClick();

    QCOMPARE(game.view.messages, std::vector<std::string>{wrong});
    QCOMPARE(game.state().phase, Phase::correcting);
    QCOMPARE(game.view.at(Control::pt2).left, targetLeft(game.q()));
    QCOMPARE(game.visible(), game.expectedVisible());
}

void TestGameController::resetToSamePositionKeepsDiscColour()
{
    // A slider still at 0 raises no change when a question resets it, so the disc keeps its colour.
    Game game(seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing() && s[2].isPlacing(); }));
    game.start(Level::tenths);
    game.answerRight();
    QCOMPARE(game.state().questionIndex, 2);
    QCOMPARE(game.view.indicator, Indicator::red);

    game.validClick();
    QCOMPARE(game.view.messages, std::vector<std::string>{imprecise});
    QCOMPARE(game.state().phase, Phase::asking);
}

void TestGameController::placementAcceptanceAroundTarget_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("score");
    QTest::addColumn<std::string>("message");
    QTest::newRow("on target") << 0 << 1 << std::string();
    QTest::newRow("one pixel left") << -1 << 1 << std::string();
    QTest::newRow("one pixel right") << 1 << 1 << std::string();
    QTest::newRow("two pixels left") << -2 << 0 << imprecise;
    QTest::newRow("two pixels right") << 2 << 0 << imprecise;
    QTest::newRow("graduation left") << -20 << 0 << wrong;
    QTest::newRow("graduation right") << 20 << 0 << wrong;
}

void TestGameController::placementAcceptanceAroundTarget()
{
    // Right within one pixel of the target; two pixels off is imprecise; a graduation off is wrong.
    QFETCH(int, offset);
    QFETCH(int, score);
    QFETCH(std::string, message);
    Game game(seedWhere(Level::thousandths, [](const Series& s) { return s[1].isPlacing(); }));
    game.start(Level::thousandths);

    game.view.moveSlider(game.targetPosition() + offset);
    game.validClick();

    QCOMPARE(int(game.state().score), score);
    QCOMPARE(game.view.position(Control::jarre), score);
    QCOMPARE(game.view.messages.empty() ? std::string() : game.view.messages.front(), message);
    if (message == wrong) {
        QCOMPARE(game.view.at(Control::pt2).left, targetLeft(game.q()));
        QCOMPARE(game.view.at(Control::pt).left, targetLeft(game.q()) + offset);
    }
    QCOMPARE(game.visible(), game.expectedVisible());
}

void TestGameController::readingMustBeExact_data()
{
    QTest::addColumn<std::string>("typed");
    QTest::addColumn<bool>("right");
    // Level 2, and the seed below asks for a reading of a value above 1.
    QTest::newRow("exact") << std::string("=") << true;
    QTest::newRow("point") << std::string(".") << false;
    QTest::newRow("space before") << std::string(" =") << false;
    QTest::newRow("space after") << std::string("= ") << false;
    QTest::newRow("trailing zero") << std::string("=0") << false;
    QTest::newRow("empty") << std::string() << false;
    QTest::newRow("spaces") << std::string("   ") << false;
    QTest::newRow("control characters") << std::string("\t\r\n\x01") << false;
    QTest::newRow("non-Latin") << std::string("четыре 四") << false;
    QTest::newRow("very long") << std::string(10000, '7') << false;
}

void TestGameController::readingMustBeExact()
{
    // Only the exact text of the abscissa is right; anything else is a wrong answer with its correction.
    QFETCH(std::string, typed);
    QFETCH(bool, right);
    Game game(seedWhere(Level::hundredths, [](const Series& s) { return !s[1].isPlacing() && s[1].target > 100; }));
    game.start(Level::hundredths);
    const std::string expected = abscissaText(game.q(), Level::hundredths);
    if (typed == "=")
        typed = expected;
    else if (typed == ".")
        typed = std::string(expected).replace(expected.find(','), 1, ".");
    else if (typed.starts_with('=') || typed.ends_with('='))
        typed.replace(typed.find('='), 1, expected);

    game.view.type(typed);
    game.validClick();

    QCOMPARE(int(game.state().score), right ? 1 : 0);
    if (right) {
        QVERIFY(game.view.messages.empty());
        QCOMPARE(game.state().questionIndex, 2);
    } else {
        QCOMPARE(game.view.messages, std::vector<std::string>{wrong});
        QCOMPARE(game.state().phase, Phase::correcting);
        QCOMPARE(game.view.at(Control::consigne).text, std::string("L'abscisse de A est :"));
        QCOMPARE(game.view.at(Control::rep).text, expected);
    }
    QCOMPARE(game.visible(), game.expectedVisible());
}

void TestGameController::wholeSeries_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("pattern");    // bit i set: question i + 1 answered right
    QTest::addColumn<int>("score");
    QTest::newRow("tenths all right") << Level::tenths << 0x3ff << 10;
    QTest::newRow("hundredths all right") << Level::hundredths << 0x3ff << 10;
    QTest::newRow("thousandths all right") << Level::thousandths << 0x3ff << 10;
    QTest::newRow("tenths all wrong") << Level::tenths << 0 << 0;
    QTest::newRow("thousandths all wrong") << Level::thousandths << 0 << 0;
    QTest::newRow("hundredths mixed") << Level::hundredths << 0x155 << 5;
    QTest::newRow("tenths mixed") << Level::tenths << 0x1fe << 8;
}

void TestGameController::wholeSeries()
{
    // A series of ten: the jar counts right answers, the score is announced, and the level choice returns.
    QFETCH(Level, level);
    QFETCH(int, pattern);
    QFETCH(int, score);
    Game game(7);
    game.start(level);
    std::vector<std::string> expectedMessages;
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(int(game.state().questionIndex), i);
        QCOMPARE(game.visible(), game.expectedVisible());
        const bool right = pattern & (1 << (i - 1));
        if (i == 10) {
            // The final message comes while the exercise is still shown with the jar full.
            game.view.onMessage = [&](const std::string& text) {
                if (text != wrong) {
                    QCOMPARE(game.view.position(Control::jarre), score);
                    QVERIFY(game.view.at(Control::jarre).visible);
                }
            };
        }
        if (right) {
            game.answerRight();
        } else {
            game.answerWrong();
            expectedMessages.push_back(wrong);
        }
        if (i < 10)
            QCOMPARE(game.view.position(Control::jarre), int(game.state().score));
    }
    expectedMessages.push_back(describedFinalMessage(score));

    QCOMPARE(game.view.messages, expectedMessages);
    QCOMPARE(game.state().phase, Phase::choosingLevel);
    QCOMPARE(game.state().score, 0);
    QCOMPARE(game.view.position(Control::jarre), 0);
    QCOMPARE(game.visible(), game.expectedVisible());
    for (Control button : {Control::level1, Control::level2, Control::level3})
        QVERIFY(!game.view.at(button).checked);

    // The next series starts from a clean slate at the newly chosen level.
    game.view.messages.clear();
    game.view.onMessage = nullptr;
    game.start(Level::tenths);
    QCOMPARE(game.state().level, Level::tenths);
    QCOMPARE(game.state().questionIndex, 1);
    QCOMPARE(game.visible(), game.expectedVisible());
}

void TestGameController::wrongLastAnswerCorrectsBeforeFinalMessage()
{
    // A wrong tenth answer shows its correction; the score comes only after OK.
    Game game(3);
    game.start(Level::tenths);
    for (int i = 1; i <= 9; ++i)
        game.answerRight();
    game.giveWrongAnswer();
    QCOMPARE(game.view.messages, std::vector<std::string>{wrong});
    QCOMPARE(game.state().phase, Phase::correcting);
    QCOMPARE(game.visible(), game.expectedVisible());

    game.okClick();
    QCOMPARE(game.view.messages, (std::vector<std::string>{wrong, describedFinalMessage(9)}));
    QCOMPARE(game.state().phase, Phase::choosingLevel);
    QCOMPARE(game.visible(), game.expectedVisible());
    QVERIFY(!game.view.at(Control::pt2).visible);
}

void TestGameController::correctionJudgesNothingUntilOk()
{
    // During a correction the pupil may move the slider or type, but nothing is judged before OK.
    Game game(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); }));
    game.start(Level::tenths);
    game.view.moveSlider(game.targetPosition() + minorStepPixels);
    game.validClick();
    QCOMPARE(game.state().phase, Phase::correcting);

    game.view.moveSlider(game.targetPosition());
    QCOMPARE(game.view.at(Control::pt).left, targetLeft(game.q()));
    QCOMPARE(game.visible(), game.expectedVisible());
    QCOMPARE(game.state().score, 0);
    QCOMPARE(game.state().questionIndex, 1);

    game.okClick();
    QCOMPARE(game.state().questionIndex, 2);
    QCOMPARE(game.state().score, 0);
    QCOMPARE(game.visible(), game.expectedVisible());
}

void TestGameController::handlersOfHiddenControlsDoNothing()
{
    // An event for a control the pupil cannot see (a late or repeated click) changes nothing.
    Game game(5);
    game.departClick();
    game.validClick();
    game.okClick();
    QCOMPARE(game.state().phase, Phase::choosingLevel);
    QCOMPARE(game.state().level, Level::none);

    game.start(Level::hundredths);
    const GameState before = game.state();
    game.okClick();
    game.departClick();
    game.level3Click();
    QCOMPARE(game.state().questionIndex, before.questionIndex);
    QCOMPARE(game.state().level, Level::hundredths);
    QVERIFY(game.state().series[1] == before.series[1]);
    QVERIFY(game.view.messages.empty());
    QCOMPARE(game.visible(), game.expectedVisible());
}

void TestGameController::keyboardFocusFollowsTheGame()
{
    // The keyboard always lands on the control the pupil needs next, and that control is visible.
    Game game(21);
    const auto expectedFocus = [&] {
        switch (game.state().phase) {
        case Phase::choosingLevel: return Control::level1;
        case Phase::ready: return Control::depart;
        case Phase::asking: return game.q().isPlacing() ? Control::potard : Control::rep;
        case Phase::correcting: return Control::ok;
        }
        return Control::quit;
    };
    game.chooseLevel(Level::thousandths);
    QCOMPARE(game.view.focused, expectedFocus());
    game.departClick();
    game.seriesStarted = true;
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(game.view.focused, expectedFocus());
        QVERIFY(game.view.at(game.view.focused).visible);
        if (i % 3 == 0) {
            game.answerRight();
            continue;
        }
        game.giveWrongAnswer();
        QCOMPARE(game.view.focused, Control::ok);
        QVERIFY(game.view.at(Control::ok).visible);
        game.okClick();
    }
    QCOMPARE(game.state().phase, Phase::choosingLevel);
    QCOMPARE(game.view.focused, expectedFocus());
    QVERIFY(game.view.at(game.view.focused).visible);
}

void TestGameController::quitClosesTheWindow()
{
    // "Quitter" closes the window at any moment, even in the middle of a series.
    Game game;
    game.start(Level::tenths);
    game.quitClick();
    QVERIFY(game.view.closed);
}

void TestGameController::settingsShapeTheGame_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("one level") << "niveaux=2";
    QTest::newRow("two levels") << "niveaux=1,3";
    QTest::newRow("placing only") << "questions=placer";
    QTest::newRow("reading only") << "questions=lire";
    QTest::newRow("Quitter hidden") << "quitter=non";
    QTest::newRow("a series code") << "serie=CM2B";
    QTest::newRow("all at once") << "niveaux=3&questions=lire&serie=X7&quitter=non";
}

void TestGameController::settingsShapeTheGame()
{
    // A teacher's settings show in every phase, through two whole series: the levels
    // offered (one alone already chosen), the kinds asked, Quitter, the code.
    QFETCH(QString, query);
    const ParsedSettings parsed = parseSettings(queryPairs(query.toStdString() + "&aides=non"));
    QVERIFY(parsed.error.empty());
    const Settings& settings = parsed.settings;
    Game game(5, settings);
    for (int round = 1; round <= 2; ++round) {
        QCOMPARE(game.visible(), game.expectedVisible());
        const Level only = settings.onlyLevel();
        if (only == Level::none) {
            QCOMPARE(game.state().phase, Phase::choosingLevel);
            game.chooseLevel(settings.offers(Level::tenths) ? Level::tenths : Level::hundredths);
        } else {
            QCOMPARE(game.state().phase, Phase::ready);
            QCOMPARE(game.state().level, only);
            QVERIFY(game.view.at(static_cast<Control>(static_cast<int>(Control::level1) + static_cast<int>(only) - 1)).checked);
            QCOMPARE(game.view.focused, Control::depart);
        }
        QCOMPARE(game.visible(), game.expectedVisible());
        game.departClick();
        game.seriesStarted = true;
        for (int i = 1; i <= questionsPerSeries; ++i) {
            if (settings.kinds != QuestionKinds::mixed)
                QCOMPARE(game.q().isPlacing(), settings.kinds == QuestionKinds::placing);
            QCOMPARE(game.visible(), game.expectedVisible());
            game.answerRight();
        }
        QCOMPARE(game.view.messages.back(), describedFinalMessage(10));
    }
    QCOMPARE(game.view.at(Control::serie).text, codeCaption(settings));
}

void TestGameController::levelNotOfferedIsIgnored()
{
    // A level the teacher did not offer cannot be chosen, even by a click that came early.
    Game game(1, parseSettings({{"niveaux", "2,3"}}).settings);
    game.chooseLevel(Level::tenths);
    QCOMPARE(game.state().phase, Phase::choosingLevel);
    QCOMPARE(game.state().level, Level::none);
    game.chooseLevel(Level::thousandths);
    QCOMPARE(game.state().phase, Phase::ready);
    QCOMPARE(game.state().level, Level::thousandths);
}

void TestGameController::codeGivesTheSameSeries()
{
    // A code draws the same ten questions on every machine, for every series of the session,
    // whatever the clock; another code draws others.
    const auto seriesOf = [](std::uint32_t clock, const char* code, int series) {
        Game game(clock, parseSettings({{"serie", code}}).settings);
        for (int n = 1; n <= series; ++n) {
            game.start(Level::hundredths);
            for (int i = 1; i <= questionsPerSeries; ++i)
                game.answerRight();
        }
        return game.state().series;
    };
    const auto same = [](const Series& a, const Series& b) {
        for (int i = 1; i <= questionsPerSeries; ++i) {
            if (!(a[i] == b[i]))
                return false;
        }
        return true;
    };
    QVERIFY(same(seriesOf(1, "CM2B", 1), seriesOf(99, "cm2b", 1)));
    QVERIFY(same(seriesOf(1, "CM2B", 1), seriesOf(1, "CM2B", 2)));
    QVERIFY(!same(seriesOf(1, "CM2B", 1), seriesOf(1, "CM2C", 1)));
}

void TestGameController::aidsShowProgress_data()
{
    QTest::addColumn<int>("pattern");    // bit i set: question i + 1 answered right
    QTest::addColumn<int>("score");
    QTest::addColumn<std::string>("encouragement");
    const std::string high = "Bravo ! Vous savez très bien lire et placer les nombres décimaux.";
    const std::string middle = "C'est bien ! Avec encore un peu d'entraînement, ce sera parfait.";
    const std::string low = "Ne vous découragez pas : relisez l'aide (le bouton ?) et essayez une nouvelle série.";
    QTest::newRow("10, top band") << 0x3ff << 10 << high;
    QTest::newRow("8, top band") << 0x0ff << 8 << high;
    QTest::newRow("7, middle band") << 0x07f << 7 << middle;
    QTest::newRow("5, middle band") << 0x155 << 5 << middle;
    QTest::newRow("4, low band") << 0x00f << 4 << low;
    QTest::newRow("0, low band") << 0 << 0 << low;
}

void TestGameController::aidsShowProgress()
{
    // With the aids: the question's number and the score in figures through a series, every
    // phase's screen, and the final message followed by the line of the score's band.
    QFETCH(int, pattern);
    QFETCH(int, score);
    QFETCH(std::string, encouragement);
    Game game(11, Settings{});
    QVERIFY(game.view.at(Control::aide).visible);
    game.start(Level::hundredths);
    int points = 0;
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(game.view.at(Control::numero).text, "Question " + std::to_string(i) + " sur 10");
        QCOMPARE(game.view.at(Control::note).text, std::to_string(points) + " / 10");
        QCOMPARE(game.visible(), game.expectedVisible());
        if (pattern & (1 << (i - 1))) {
            game.answerRight();
            ++points;
        } else {
            game.giveWrongAnswer();
            QCOMPARE(game.visible(), game.expectedVisible());
            game.okClick();
        }
    }
    // After the band's line, a practice may be offered (when a mistake showed an idea).
    QVERIFY(game.view.messages.back().starts_with(describedFinalMessage(score) + "\n" + encouragement));
    QCOMPARE(game.visible(), game.expectedVisible());
    // A new series counts from nothing again.
    game.start(Level::tenths);
    QCOMPARE(game.view.at(Control::numero).text, std::string("Question 1 sur 10"));
    QCOMPARE(game.view.at(Control::note).text, std::string("0 / 10"));
}

void TestGameController::wrongReadingExplained_data()
{
    QTest::addColumn<std::string>("typed");
    QTest::newRow("value written another way") << std::string("0%s0");
    QTest::newRow("another value") << std::string("1");
    QTest::newRow("no number") << std::string("?");
}

void TestGameController::wrongReadingExplained()
{
    // A wrong reading's correction keeps the pupil's text in sight, with the right one in the
    // answer box and the line that explains; OK takes both lines away.
    QFETCH(std::string, typed);
    Game game(seedWhere(Level::thousandths, [](const Series& s) { return !s[1].isPlacing(); }), Settings{});
    game.start(Level::thousandths);
    const std::string expected = abscissaText(game.q(), Level::thousandths);
    if (const auto at = typed.find("%s"); at != std::string::npos)
        typed.replace(at, 2, expected);
    game.view.type(typed);
    game.validClick();
    QCOMPARE(game.view.messages, std::vector<std::string>{wrong});
    QCOMPARE(game.view.at(Control::ecrit).text, "Vous avez écrit : " + typed);
    QCOMPARE(game.view.at(Control::rep).text, expected);
    QCOMPARE(game.view.at(Control::explication).text, readingExplanation(typed, game.q().target, Level::thousandths));
    QCOMPARE(game.visible(), game.expectedVisible());
    game.okClick();
    QVERIFY(!game.view.at(Control::ecrit).visible);
    QVERIFY(!game.view.at(Control::explication).visible);
    QCOMPARE(game.visible(), game.expectedVisible());
}

void TestGameController::wrongPlacingExplained_data()
{
    QTest::addColumn<int>("graduations");    // how far right of the target the pupil left A
    QTest::addColumn<std::string>("line");
    QTest::newRow("3 to the left") << -3 << std::string("Votre point A est 3 graduations trop à gauche.");
    QTest::newRow("1 to the right") << 1 << std::string("Votre point A est 1 graduation trop à droite.");
}

void TestGameController::wrongPlacingExplained()
{
    // A wrong placing's correction leaves A where the pupil put it beside the red marker, and
    // says how far and which way A missed.
    QFETCH(int, graduations);
    QFETCH(std::string, line);
    Game game(seedWhere(Level::tenths, [](const Series& s) {
        return s[1].isPlacing() && targetStep(s[1]) >= 0 && targetStep(s[1]) <= 35;
    }), Settings{});
    game.start(Level::tenths);
    game.view.moveSlider(game.targetPosition() + graduations * minorStepPixels);
    game.validClick();
    QCOMPARE(game.state().phase, Phase::correcting);
    QCOMPARE(game.view.at(Control::pt).left, targetLeft(game.q()) + graduations * minorStepPixels);
    QCOMPARE(game.view.at(Control::pt2).left, targetLeft(game.q()));
    QCOMPARE(game.view.at(Control::explication).text, line);
    QCOMPARE(game.visible(), game.expectedVisible());
    game.okClick();
    QCOMPARE(game.visible(), game.expectedVisible());
}

void TestGameController::helpOpensAsAMessage_data()
{
    QTest::addColumn<bool>("aids");
    QTest::newRow("aids") << true;
    QTest::newRow("aides=non") << false;
}

void TestGameController::helpOpensAsAMessage()
{
    // "?" opens the help as a message at any moment and changes nothing of the game; with
    // aides=non there is neither "?" nor help.
    QFETCH(bool, aids);
    Settings settings;
    settings.aids = aids;
    Game game(4, settings);
    QCOMPARE(game.view.at(Control::aide).visible, aids);
    game.start(Level::tenths);
    const GameState before = game.state();
    game.aideClick();
    const std::vector<std::string> help{helpMessage(game.controller.settings().readAloudMode() != ReadAloud::off)};
    QCOMPARE(game.view.messages, aids ? help : std::vector<std::string>{});
    QCOMPARE(game.state().phase, before.phase);
    QCOMPARE(game.state().questionIndex, before.questionIndex);
    QCOMPARE(game.visible(), game.expectedVisible());
    if (aids) {
        const std::string text = help.front();
        for (const char* topic : {"CTRL", "virgule", "zéro", "bocal", "disque"})
            QVERIFY2(text.find(topic) != std::string::npos, topic);
    }
}

void TestGameController::reportRecordsTheSeries_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("query");
    QTest::newRow("tenths") << Level::tenths << QString();
    QTest::newRow("hundredths, placing only") << Level::hundredths << "questions=placer";
    QTest::newRow("thousandths, with a code") << Level::thousandths << "niveaux=3&serie=CM2B";
}

void TestGameController::reportRecordsTheSeries()
{
    // Each question's record: the question, the answer as typed or the graduation A was validated
    // on, the refusals as imprecise, right or wrong, its time; and the series' level, settings,
    // start, duration and score.
    QFETCH(Level, level);
    QFETCH(QString, query);
    const Settings settings = parseSettings(queryPairs(query.toStdString())).settings;
    Game game(seedWhere(level, [](const Series& s) { return s[1].isPlacing(); }), settings);
    game.clock.moment = {1797450300000, 60};
    game.start(level);

    std::int64_t elapsed = 0;
    std::array<std::string, questionsPerSeries> answers;
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const std::int64_t thinking = 1000 * i + 7;
        game.clock.advance(thinking);
        elapsed += thinking;
        const Question& q = game.q();
        const bool right = i % 3 == 0;
        if (i == 1) {
            // Refused as not precise before A is moved, then validated a graduation too far.
            game.validClick();
            QCOMPARE(game.view.messages.back(), imprecise);
        }
        if (q.isPlacing())
            answers[i - 1] = decimalText(q.target + (right ? 0 : 1), decimals(level));
        else
            answers[i - 1] = right ? abscissaText(q, level) : "?";
        if (right) {
            game.answerRight();
            continue;
        }
        game.giveWrongAnswer();
        // Reading the correction belongs to no question; the series ends at its last answer.
        game.clock.advance(500);
        elapsed += i < questionsPerSeries ? 500 : 0;
        game.okClick();
    }

    const SeriesReport& report = game.controller.report();
    QVERIFY(report.finished());
    QCOMPARE(report.level, level);
    QVERIFY(report.settings == settings);
    QCOMPARE(report.start.milliseconds, std::int64_t(1797450300000));
    QCOMPARE(report.start.utcOffsetMinutes, 60);
    QCOMPARE(report.milliseconds, elapsed);
    QCOMPARE(report.score, 3);
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const AnsweredQuestion& answered = report.questions[static_cast<std::size_t>(i - 1)];
        QVERIFY(answered.question == game.state().series[i]);
        QCOMPARE(answered.answer, answers[i - 1]);
        QCOMPARE(answered.refusals, i == 1 ? 1 : 0);
        QCOMPARE(answered.right, i % 3 == 0);
        QCOMPARE(answered.milliseconds, std::int64_t(1000 * i + 7));
    }
}

void TestGameController::reportIsOfferedBetweenSeriesOnly()
{
    // "Voir le détail" shows the last series' report from its end until the next series starts,
    // and the platform hears of the series' end before the final message.
    Game game(11);
    game.detailClick();
    QVERIFY(game.view.reports.empty());
    game.start(Level::hundredths);
    game.view.onMessage = [&](const std::string& text) {
        if (text == describedFinalMessage(10))
            QCOMPARE(game.view.seriesFinishedCount, 1);
    };
    for (int i = 1; i <= questionsPerSeries; ++i) {
        game.detailClick();
        game.answerRight();
    }
    QVERIFY(game.view.reports.empty());
    QCOMPARE(game.view.seriesFinishedCount, 1);
    QVERIFY(game.view.at(Control::detail).visible);
    QCOMPARE(game.visible(), game.expectedVisible());

    game.detailClick();
    game.chooseLevel(Level::tenths);
    QVERIFY(game.view.at(Control::detail).visible);
    game.detailClick();
    const ReportPage page = reportPage(game.controller.report());
    QVERIFY(game.view.reports == (std::vector<ReportPage>{page, page}));

    game.departClick();
    QVERIFY(!game.view.at(Control::detail).visible);
    QCOMPARE(game.controller.report().answered, 0);
    QCOMPARE(game.controller.report().level, Level::tenths);
    game.detailClick();
    QCOMPARE(game.view.reports.size(), std::size_t(2));
}

void TestGameController::messageHoldsEveryOtherEvent_data()
{
    QTest::addColumn<QString>("message");
    for (const char* message : {"imprecise", "wrong", "help", "final"})
        QTest::newRow(message) << message;
}

void TestGameController::messageHoldsEveryOtherEvent()
{
    // While a message is open, no click, press, pointer, wheel, key or slider change of the
    // pupil's changes anything of the game or of what the window shows; its OK goes on.
    QFETCH(QString, message);
    Settings settings;
    settings.aids = message == "help";
    Game game(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing() && s[10].isPlacing(); }), settings);
    game.start(Level::tenths);
    if (message == "wrong")
        game.view.moveSlider(game.targetPosition() + minorStepPixels);
    if (message == "final") {
        for (int i = 1; i < questionsPerSeries; ++i)
            game.answerRight();
        game.view.moveSlider(game.targetPosition());
    }
    game.controller.click(message == "help" ? Control::aide : Control::valid);
    QVERIFY(game.state().messageOpen());
    const GameState before = game.state();
    const auto told = game.view.told();

    const double x = before[Control::pt].left + markerCrossCentre;
    for (int i = 0; i < controlCount; ++i) {
        const auto control = static_cast<Control>(i);
        QVERIFY(game.controller.buttonPress(control, 10000 + 1000 * i));
        game.controller.click(control, 10000 + 1000 * i);
        game.controller.click(control);
    }
    for (const Pointer& pointer : {Pointer{PointerKind::mouse, 0, x, 353}, Pointer{PointerKind::touch, 3, 300, 360},
                                   Pointer{PointerKind::pen, 0, 672, 404}}) {
        for (PointerPhase phase : {PointerPhase::press, PointerPhase::move, PointerPhase::release, PointerPhase::cancel})
            QVERIFY(!game.controller.pointer(phase, {pointer.kind, pointer.id, pointer.x + 40, pointer.y}));
        QVERIFY(!game.controller.wheel(pointer.x, pointer.y, 3));
    }
    for (int key = 0; key <= static_cast<int>(Key::keypadDecimal); ++key) {
        for (const auto focus : {std::optional(Control::potard), std::optional(Control::rep), std::optional<Control>()})
            game.controller.key(static_cast<Key>(key), key % 2 == 0, focus);
    }
    game.view.moveSlider(before.position() + 37);
    QVERIFY(game.state() == before);
    QVERIFY(game.view.told() == told);

    game.controller.messageOk();
    QVERIFY(!game.state().messageOpen());
    const Phase after = message == "wrong" ? Phase::correcting : message == "final" ? Phase::choosingLevel : Phase::asking;
    QCOMPARE(game.state().phase, after);
}

void TestGameController::startShapesHoldWhatSettingsHide()
{
    // A page holds back, until the game has read the address, every control a setting can take
    // from the start: the start shapes name them all, by their setting.
    for (const SettingInfo& info : settingInfos()) {
        std::set<Control> mayHide;
        for (const StartShape& shape : startShapes) {
            if (shape.setting == info.name)
                mayHide.insert(shape.controls.begin(), shape.controls.end());
        }
        for (const SettingChoice& choice : info.choices) {
            const ParsedSettings parsed = parseSettings({{std::string(info.name), std::string(choice.value)}});
            QVERIFY2(parsed.error.empty(), parsed.error.c_str());
            const Game game(1, parsed.settings);
            for (const ControlRow& row : controlTable) {
                if (row.visible && !game.view.at(row.control).visible)
                    QVERIFY2(mayHide.count(row.control), qPrintable(QString::fromUtf8(info.name.data(), info.name.size())
                                                                    + "=" + QString::fromUtf8(choice.value.data())));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestGameController)
#include "tst_gamecontroller.moc"

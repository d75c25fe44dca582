// The aids that follow a wrong answer through the game: the pupil's reading shown where it
// falls on the line beside the right one, the line that names the idea, and the practice on
// the series' mistakes offered at its end.
#include "gameplay.h"

#include "game/aids.h"
#include "game/diagnosis.h"
#include "game/explanation.h"
#include "game/practice.h"
#include "game/settings.h"

#include <QTest>

#include <array>

namespace {

Settings withAids()
{
    return {};
}

// The first seed whose series at level 1 opens on a Reading question.
std::uint32_t readingFirst()
{
    return seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing(); });
}

// The question's value written with its comma left out ("47" for 4,7): a diagnosed idea.
std::string withoutComma(const Game& game)
{
    std::string text = abscissaText(game.q(), game.state().level);
    std::erase(text, ',');
    return text;
}

} // namespace

class TestPractice : public QObject {
    Q_OBJECT

private slots:
    void wrongReadingStandsOnTheLine();
    void wrongAnswerIsExplainedByItsIdea();
    void seriesWithMistakesOffersAPractice();
    void seriesWithoutMistakesEndsAsDescribed_data();
    void seriesWithoutMistakesEndsAsDescribed();
    void practiceOfACodeIsTheSameForTheSameAnswers();
};

void TestPractice::wrongReadingStandsOnTheLine()
{
    // After a wrong reading, with the aids, the pupil's value stands on the line where it
    // falls, beside A at the right place, until OK; without the aids it never shows.
    for (const bool aids : {true, false}) {
        Settings settings;
        settings.aids = aids;
        Game game(readingFirst(), settings);
        game.start(Level::tenths);
        const Question q = game.q();
        const std::string typed = decimalText(q.target + 3, decimals(Level::tenths));
        game.view.type(typed);
        game.validClick();
        QCOMPARE(game.state().phase, Phase::correcting);
        QCOMPARE(game.view.at(Control::votre).visible, aids);
        if (aids) {
            QCOMPARE(game.view.at(Control::votre).left, targetLeft(q) + 3 * minorStepPixels);
            QCOMPARE(game.view.at(Control::pt).left, targetLeft(q));
        }
        game.okClick();
        QVERIFY(!game.view.at(Control::votre).visible);
    }
}

void TestPractice::wrongAnswerIsExplainedByItsIdea()
{
    // The correction's line is the one that names the idea the answer shows.
    Game game(readingFirst(), withAids());
    game.start(Level::tenths);
    const Question q = game.q();
    const std::string typed = withoutComma(game);
    game.view.type(typed);
    game.validClick();
    QVERIFY(diagnoseReading(q, Level::tenths, typed).ideas.has(Idea::comma));
    QCOMPARE(game.view.at(Control::explication).text, explainReading(typed, q, Level::tenths));
    QCOMPARE(game.view.at(Control::ecrit).text, typedCaption(typed));
}

void TestPractice::seriesWithMistakesOffersAPractice()
{
    // A series with a diagnosed mistake ends offering "S'entraîner sur mes erreurs": a short
    // series at its level, of questions where the idea shows, that leaves the series' report
    // as it was; answered right, it fills the jar as a series does (each point worth its share
    // of a full jar) and ends as a series does, with nothing more offered.
    Game game(readingFirst(), withAids());
    game.start(Level::tenths);
    game.view.type(withoutComma(game));
    game.validClick();
    game.okClick();
    while (game.state().phase == Phase::asking)
        game.answerRight();
    const std::string offer = "Pour vous entraîner sur vos erreurs, choisissez «\u00A0S'entraîner sur mes erreurs\u00A0».";
    QCOMPARE(game.view.messages.back(), finalMessage({9, questionsPerSeries, QuestionKinds::mixed, true}, true));
    QVERIFY(game.view.messages.back().ends_with(offer));
    QVERIFY(game.view.at(Control::erreurs).visible);
    QCOMPARE(game.view.at(Control::erreurs).text, std::string(practiceOffer));
    const SeriesReport report = game.controller.report();

    game.click(Control::erreurs);
    QCOMPARE(game.state().phase, Phase::asking);
    QCOMPARE(int(game.state().questionCount), practiceQuestions);
    QCOMPARE(game.view.at(Control::numero).text, "Question 1 sur " + std::to_string(practiceQuestions));
    for (int i = 1; i <= practiceQuestions; ++i)
        QVERIFY(showsIdea(Idea::comma, game.state().series[i], Level::tenths));
    for (int i = 1; i < practiceQuestions; ++i)
        game.answerRight();
    QCOMPARE(game.view.position(Control::jarre), (practiceQuestions - 1) * questionsPerSeries / practiceQuestions);
    game.answerRight();
    QCOMPARE(game.view.messages.back(),
             finalMessage({practiceQuestions, practiceQuestions, QuestionKinds::mixed, false}, true));
    QVERIFY(!game.view.at(Control::erreurs).visible);
    QVERIFY(game.controller.report() == report);
    QCOMPARE(game.view.seriesFinishedCount, 1);
}

void TestPractice::seriesWithoutMistakesEndsAsDescribed_data()
{
    QTest::addColumn<bool>("aids");
    QTest::addColumn<bool>("mistake");
    QTest::newRow("all right, with the aids") << true << false;
    QTest::newRow("a mistake, without the aids") << false << true;
}

void TestPractice::seriesWithoutMistakesEndsAsDescribed()
{
    // With no diagnosed mistake, or without the aids, no practice is offered and the final
    // message is as it was.
    QFETCH(bool, aids);
    QFETCH(bool, mistake);
    Settings settings;
    settings.aids = aids;
    Game game(readingFirst(), settings);
    game.start(Level::tenths);
    if (mistake) {
        game.view.type(withoutComma(game));
        game.validClick();
        game.okClick();
    }
    while (game.state().phase == Phase::asking)
        game.answerRight();
    QCOMPARE(game.view.messages.back(), finalMessage({mistake ? 9 : 10}, aids));
    QVERIFY(!game.view.at(Control::erreurs).visible);
    game.click(Control::erreurs);
    QCOMPARE(game.state().phase, Phase::choosingLevel);
}

void TestPractice::practiceOfACodeIsTheSameForTheSameAnswers()
{
    // Two pupils of a class (the same code) with the same answers get the same practice.
    std::array<std::vector<Question>, 2> practices;
    for (std::uint32_t pupil = 0; pupil < practices.size(); ++pupil) {
        std::vector<Question>& practice = practices[pupil];
        Settings settings;
        settings.code = "CM2B";
        settings.levels = {true, false, false};
        // Each pupil's machine seeds its own chance: the code alone decides.
        Game game(pupil + 1, settings);
        game.departClick();
        while (game.state().phase == Phase::asking) {
            if (game.q().isPlacing()) {
                game.answerRight();
            } else {
                game.view.type(withoutComma(game));
                game.validClick();
                game.okClick();
            }
        }
        game.click(Control::erreurs);
        for (int i = 1; i <= game.state().questionCount; ++i)
            practice.push_back(game.state().series[i]);
    }
    QVERIFY(!practices[0].empty());
    QVERIFY(practices[0] == practices[1]);
}

QTEST_APPLESS_MAIN(TestPractice)
#include "tst_practice.moc"

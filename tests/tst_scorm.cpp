// What a learning platform is told across an attempt: the score out of 100 against its
// mastery score, the status, the series in progress kept to resume, and each series'
// interactions after those already recorded.
#include "gameplay.h"

#include "game/scormattempt.h"

#include <QTest>

#include <algorithm>
#include <string>

Q_DECLARE_METATYPE(std::string)

namespace {

// A finished or unfinished level 1 series: `rights` right answers among `answered`.
SeriesReport series(int rights, int answered = questionsPerSeries)
{
    SeriesReport report;
    report.level = Level::tenths;
    report.answered = answered;
    report.score = rights;
    for (int i = 0; i < answered; ++i) {
        report.questions[static_cast<std::size_t>(i)] = {{1, 0, 3, static_cast<std::uint16_t>(31 + i)}, "3,1", 0,
                                                         i < rights, 1000};
    }
    return report;
}

std::string valueOf(const ScormValues& values, const std::string& element)
{
    const auto found = std::find_if(values.begin(), values.end(), [&](const auto& pair) { return pair.first == element; });
    return found == values.end() ? std::string("(unset)") : found->second;
}

Series drawnSeries()
{
    Series drawn;
    FixedSeedRandom random(7);
    makeSeries(drawn, Level::hundredths, random);
    return drawn;
}

} // namespace

class TestScorm : public QObject {
    Q_OBJECT

private slots:
    void scoreIsAPercentageAgainstMastery_data();
    void scoreIsAPercentageAgainstMastery();
    void keptScoreFollowsLaunchData_data();
    void keptScoreFollowsLaunchData();
    void launchDataRefusedInFrench();
    void incompleteUntilTheFirstSeriesEnds();
    void seriesInteractionsFollowEachOther();
    void suspendDataRoundTrip();
    void suspendDataRefused_data();
    void suspendDataRefused();
    void resumedOnlyAfterASuspendedSession_data();
    void resumedOnlyAfterASuspendedSession();
    void controllerGoesOnWithTheSuspendedSeries();
};

void TestScorm::scoreIsAPercentageAgainstMastery_data()
{
    QTest::addColumn<int>("rights");
    QTest::addColumn<std::string>("mastery");
    QTest::addColumn<std::string>("raw");
    QTest::addColumn<std::string>("status");
    QTest::newRow("7 / 10, mastery 80") << 7 << std::string("80") << std::string("70") << std::string("failed");
    QTest::newRow("8 / 10, mastery 80") << 8 << std::string("80") << std::string("80") << std::string("passed");
    QTest::newRow("9 / 10, mastery 80") << 9 << std::string("80") << std::string("90") << std::string("passed");
    QTest::newRow("10 / 10, mastery 80") << 10 << std::string("80") << std::string("100") << std::string("passed");
    QTest::newRow("0 / 10, no mastery") << 0 << std::string() << std::string("0") << std::string("completed");
}

void TestScorm::scoreIsAPercentageAgainstMastery()
{
    // Platforms take score.raw as the grade out of score.max = 100 and compare it with their
    // mastery score, given out of 100.
    QFETCH(int, rights);
    QFETCH(std::string, mastery);
    QFETCH(std::string, raw);
    QFETCH(std::string, status);
    ScormAttempt attempt({mastery});
    const ScormValues values = attempt.seriesFinished(series(rights), 0);
    QCOMPARE(valueOf(values, "cmi.core.score.raw"), raw);
    QCOMPARE(valueOf(values, "cmi.core.score.min"), std::string("0"));
    QCOMPARE(valueOf(values, "cmi.core.score.max"), std::string("100"));
    QCOMPARE(valueOf(values, "cmi.core.lesson_status"), status);
    // The score out of ten stays in the text the teacher reads.
    QVERIFY(valueOf(values, "cmi.comments").find(std::to_string(rights) + " sur 10") != std::string::npos);
}

void TestScorm::keptScoreFollowsLaunchData_data()
{
    QTest::addColumn<std::string>("launchData");
    QTest::addColumn<std::string>("platformScore");
    QTest::addColumn<std::string>("keptAfterBoth");
    // Series of 9 then 6 right answers, mastery 80.
    QTest::newRow("last by default") << std::string() << std::string() << std::string("60");
    QTest::newRow("last") << std::string("note=derniere") << std::string("100") << std::string("60");
    QTest::newRow("best") << std::string("note=meilleure") << std::string() << std::string("90");
    QTest::newRow("best, counting an earlier session's") << std::string("note=meilleure") << std::string("100")
                                                       << std::string("100");
}

void TestScorm::keptScoreFollowsLaunchData()
{
    // The score sent, and the status drawn from it, are the last series' or the attempt's best.
    QFETCH(std::string, launchData);
    QFETCH(std::string, platformScore);
    QFETCH(std::string, keptAfterBoth);
    PlatformStart start{"80", launchData};
    start.scoreRaw = platformScore;
    ScormAttempt attempt(start);
    QCOMPARE(attempt.error(), std::string());
    attempt.seriesFinished(series(9), 0);
    const ScormValues second = attempt.seriesFinished(series(6), 0);
    QCOMPARE(valueOf(second, "cmi.core.score.raw"), keptAfterBoth);
    QCOMPARE(valueOf(second, "cmi.core.lesson_status"), std::string(keptAfterBoth == "60" ? "failed" : "passed"));
}

void TestScorm::launchDataRefusedInFrench()
{
    // A package's launch data the game cannot take is said, and the last score is kept.
    ScormAttempt attempt(PlatformStart{{}, "note=premiere"});
    QVERIFY(attempt.error().find("« note=premiere » n'est pas accepté") != std::string::npos);
    QVERIFY(attempt.error().find("note=meilleure") != std::string::npos);
    attempt.seriesFinished(series(9), 0);
    QCOMPARE(valueOf(attempt.seriesFinished(series(6), 0), "cmi.core.score.raw"), std::string("60"));
}

void TestScorm::incompleteUntilTheFirstSeriesEnds()
{
    // "incomplete" from the first question, a series in progress suspended if the page is left;
    // at its end the session's exit is normal and nothing is left to resume; a later series
    // never takes a final status back to "incomplete".
    ScormAttempt attempt(PlatformStart{});
    const Series drawn = drawnSeries();
    const ScormValues started = attempt.seriesProgress(series(0, 0), drawn, 61000);
    QCOMPARE(valueOf(started, "cmi.core.lesson_status"), std::string("incomplete"));
    QCOMPARE(valueOf(started, "cmi.core.exit"), std::string("suspend"));
    QCOMPARE(valueOf(started, "cmi.suspend_data"), suspendData(series(0, 0), drawn));
    QCOMPARE(valueOf(started, "cmi.core.session_time"), std::string("0000:01:01.00"));
    const ScormValues finished = attempt.seriesFinished(series(5), 0);
    QCOMPARE(valueOf(finished, "cmi.core.exit"), std::string());
    QCOMPARE(valueOf(finished, "cmi.suspend_data"), std::string());
    const ScormValues next = attempt.seriesProgress(series(1, 1), drawn, 0);
    QCOMPARE(valueOf(next, "cmi.core.lesson_status"), std::string("(unset)"));
    QCOMPARE(valueOf(next, "cmi.core.exit"), std::string("suspend"));
    // A platform that already holds a final status keeps it too.
    ScormAttempt later(PlatformStart{.lessonStatus = "passed"});
    QCOMPARE(valueOf(later.seriesProgress(series(0, 0), drawn, 0), "cmi.core.lesson_status"), std::string("(unset)"));
}

void TestScorm::seriesInteractionsFollowEachOther()
{
    // Each series' interactions come after those the platform holds: q1..q10, then q11..q20,
    // and the comments keep every series' line.
    PlatformStart start;
    start.interactions = 10;
    start.comments = "Niveau 1, 4 sur 10\u00a0: q1 lire 3,1 juste.";
    ScormAttempt attempt(start);
    const ScormValues second = attempt.seriesFinished(series(7), 0);
    QCOMPARE(valueOf(second, "cmi.interactions.10.id"), std::string("q11"));
    QCOMPARE(valueOf(second, "cmi.interactions.19.id"), std::string("q20"));
    QCOMPARE(valueOf(second, "cmi.interactions.9.id"), std::string("(unset)"));
    const ScormValues third = attempt.seriesFinished(series(2), 0);
    QCOMPARE(valueOf(third, "cmi.interactions.20.id"), std::string("q21"));
    const std::string comments = valueOf(third, "cmi.comments");
    QVERIFY(comments.starts_with(start.comments + " Niveau 1, 7 sur 10\u00a0: q11 placer"));
    QVERIFY(comments.find("Niveau 1, 2 sur 10\u00a0: q21 placer") != std::string::npos);
}

void TestScorm::suspendDataRoundTrip()
{
    // A series left after four answers comes back whole: level, questions, answers as typed
    // (separators too), results, refusals, times and score; within the platform's 4096 characters.
    const Series drawn = drawnSeries();
    SeriesReport report;
    report.level = Level::hundredths;
    report.milliseconds = 61234;
    const std::array<std::string, 4> typed{"4,83", "a|b%7C.c", "", std::string(300, 'x')};
    for (int i = 0; i < 4; ++i) {
        report.questions[static_cast<std::size_t>(i)] = {drawn[i + 1], typed[static_cast<std::size_t>(i)], i, i % 2 == 0,
                                                         1000 * (i + 1)};
        report.score += i % 2 == 0;
    }
    report.answered = 4;
    const std::string data = suspendData(report, drawn);
    QVERIFY(data.size() < 4096);
    const std::optional<SuspendedSeries> back = resumedSeries(data);
    QVERIFY(back);
    QCOMPARE(back->series, drawn);
    // A long answer is kept to its first 40 characters: it was judged already.
    report.questions[3].answer.resize(40);
    QCOMPARE(back->report, report);
}

void TestScorm::suspendDataRefused_data()
{
    QTest::addColumn<std::string>("data");
    const std::string questions = "|1.0.3.31|0.1.3.32|1.2.3.33|0.3.3.34|1.4.3.35|0.0.3.36|1.0.3.37|0.0.3.38|1.0.3.39|0.0.3.40";
    QTest::newRow("empty") << std::string();
    QTest::newRow("another version") << "v2|1|0" + questions;
    QTest::newRow("no level") << "v1|0|0" + questions;
    QTest::newRow("a question short") << std::string("v1|1|0|1.0.3.31");
    QTest::newRow("shift out of range") << "v1|1|0|1.5.3.31" + questions.substr(9);
    std::string tenAnswers = "v1|1|0" + questions;
    for (int i = 0; i < questionsPerSeries; ++i)
        tenAnswers += "|1.0.5.x";
    QTest::newRow("ten answers: nothing left to play") << tenAnswers;
    QTest::newRow("broken escape") << "v1|1|0" + questions + "|1.0.5.%G1";
    QTest::newRow("answer without time") << "v1|1|0" + questions + "|1.0";
}

void TestScorm::suspendDataRefused()
{
    // What is not a series this game kept starts nothing: the pupil starts afresh.
    QFETCH(std::string, data);
    QVERIFY(!resumedSeries(data));
}

void TestScorm::resumedOnlyAfterASuspendedSession_data()
{
    QTest::addColumn<std::string>("entry");
    QTest::addColumn<bool>("reopened");
    QTest::addColumn<bool>("resumed");
    QTest::newRow("resume") << std::string("resume") << false << true;
    QTest::newRow("first launch") << std::string("ab-initio") << false << false;
    QTest::newRow("no entry") << std::string() << false << false;
    QTest::newRow("page restarted after Quitter") << std::string("resume") << true << false;
}

void TestScorm::resumedOnlyAfterASuspendedSession()
{
    // The platform says "resume" when the last session was left suspended; the page's own
    // restart, in the same session, starts afresh.
    QFETCH(std::string, entry);
    QFETCH(bool, reopened);
    QFETCH(bool, resumed);
    PlatformStart start;
    start.entry = entry;
    start.suspendData = suspendData(series(2, 4), drawnSeries());
    start.reopened = reopened;
    QCOMPARE(ScormAttempt(start).suspended().has_value(), resumed);
}

void TestScorm::controllerGoesOnWithTheSuspendedSeries()
{
    // Resumed, the series shows its fifth question with the score so far; played to its end,
    // its report holds the four earlier answers and the six new ones, and one score.
    Game first(3);
    first.start(Level::hundredths);
    for (int i = 0; i < 4; ++i)
        i == 1 ? first.answerWrong() : first.answerRight();
    const SeriesReport left = first.state().report;
    const Series drawn = first.state().series;
    const std::optional<SuspendedSeries> kept = resumedSeries(suspendData(left, drawn));
    QVERIFY(kept);

    Game again(99);
    again.clock.advance(5000);
    again.controller.resumeSeries(kept->series, kept->report);
    again.seriesStarted = true;
    QCOMPARE(again.state().phase, Phase::asking);
    QCOMPARE(int(again.state().questionIndex), 5);
    QCOMPARE(int(again.state().score), 3);
    QCOMPARE(again.view.at(Control::jarre).position, 3);
    QCOMPARE(again.q(), drawn[5]);
    QCOMPARE(again.visible(), again.expectedVisible());
    for (int i = 5; i <= questionsPerSeries; ++i)
        again.answerRight();
    const SeriesReport& report = again.state().report;
    QVERIFY(report.finished());
    QCOMPARE(report.score, 9);
    QCOMPARE(report.questions[1], left.questions[1]);
    QCOMPARE(report.questions[9].question, drawn[10]);
    QCOMPARE(again.view.seriesFinishedCount, 1);
}

QTEST_GUILESS_MAIN(TestScorm)
#include "tst_scorm.moc"

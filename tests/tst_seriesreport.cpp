// The record of a series as a teacher reads it and as a learning platform is given it.
#include "game/explanation.h"
#include "game/ideanotes.h"
#include "game/reportlines.h"
#include "game/scorm.h"
#include "model/decimaltext.h"
#include "model/geometry.h"

#include <QTest>

#include <algorithm>

#include <string>
#include <vector>

// Compares the text made from a finished series with exact strings: a French page with its file
// name, and the SCORM keys and values sent to a learning platform. Several tests start from the
// two-question report built by twoQuestions, change only the fields under test, then render it.
// The others pass table rows straight to the small converters for marker position, time span and
// lesson status. A start is given as UTC milliseconds plus an offset in minutes, so the expected
// texts are the same whatever time zone the tests run in.
Q_DECLARE_METATYPE(Level)
Q_DECLARE_METATYPE(std::string)

namespace {

// Milliseconds, like the durations and latencies of a report. The 64-bit type matters for the long
// rows: 12345 * hour is 44,442,000,000, beyond a 32-bit integer.
constexpr std::int64_t second = 1000;
constexpr std::int64_t minute = 60 * second;
constexpr std::int64_t hour = 60 * minute;

// 2026-12-16 19:45:00 UTC.
constexpr std::int64_t wednesdayEvening = 1797450300000;

// The arguments come in another order than the fields, where the shift precedes the first major.
// The target is not derived here, so the caller keeps the three consistent: target = 10 *
// firstMajor - shift + k, as in placing(4, 2, 47), where 40 - 2 + 9 = 47 and k = 9.
Question placing(std::uint16_t firstMajor, std::uint8_t shift, std::uint16_t target)
{
    return {1, shift, firstMajor, target};
}

// Same layout with kind 0. For reading(34, 1, 347), 340 - 1 + 8 = 347, so A stands at k = 8.
Question reading(std::uint16_t firstMajor, std::uint8_t shift, std::uint16_t target)
{
    return {0, shift, firstMajor, target};
}

// Level 2, placing only with a code: one placing refused once then wrong, one reading right.
SeriesReport twoQuestions()
{
    SeriesReport report;
    report.level = Level::hundredths;
    // The flags are indexed from zero, so the second one is level 2, the same level as
    // report.level above.
    report.settings.levels = {false, true, false};
    report.settings.kinds = QuestionKinds::placing;
    report.settings.code = "CM2B";
    // 19:45 UTC plus 60 minutes gives the 20:45 expected on the page and in the file name.
    report.start = {wednesdayEvening, 60};
    // The extra 900 ms check that a duration is cut and not rounded: the page must say 4 min 12 s,
    // not 13 s.
    report.milliseconds = 4 * minute + 12 * second + 900;
    report.score = 1;
    // Only this many entries of questions become table rows and interactions; an entry filled
    // beyond it would stay out of both.
    report.answered = 2;
    // After the question come the answer as text, the number of refused validations, whether it
    // was right, and the time taken. The answer 4,85 lies two graduations right of the target
    // 4,83, which the page test relies on when it rebuilds the explanation.
    report.questions[0] = {placing(48, 0, 483), "4,85", 1, false, 12 * second + 345};
    report.questions[1] = {reading(34, 1, 347), "3,47", 0, true, 8 * second};
    return report;
}

} // namespace

// QTest runs each private slot once per row of the slot with the same name plus _data, and once
// only where there is none. A renamed test needs its _data slot renamed too, or it runs without
// rows and QFETCH finds no data.
class TestSeriesReport : public QObject {
    Q_OBJECT

private slots:
    void placedAbscissaIsTheNearestGraduation_data();
    void placedAbscissaIsTheNearestGraduation();
    void pageSaysEveryFieldInFrench();
    void wrongAnswersNameTheirIdeaForTheTeacher();
    void typedSpacesShow_data();
    void typedSpacesShow();
    void fileNameFitsAnyKeyAndSeries_data();
    void fileNameFitsAnyKeyAndSeries();
    void headingReadsTheLocalClock_data();
    void headingReadsTheLocalClock();
    void timespanIsScorm12_data();
    void timespanIsScorm12();
    void statusAgainstMasteryScore_data();
    void statusAgainstMasteryScore();
    void interactionsFollowThoseRecorded();
    void longAnswerIsCutForThePlatform_data();
    void longAnswerIsCutForThePlatform();
};

// In these rows a minor step is 20 pixels wide and worth one unit of the level's last decimal. An
// abscissa is therefore the target plus the distance from the target's left in steps, rounded to
// the nearest step.
void TestSeriesReport::placedAbscissaIsTheNearestGraduation_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<Question>("question");
    QTest::addColumn<int>("markerLeft");
    // Texts are wrapped in std::string in the rows because QTest stores a bare literal as a
    // QString, which would not match this column's type.
    QTest::addColumn<std::string>("abscissa");
    // Level 2, target 4,83 drawn at left 222 (k = 3).
    const Question hundredths = placing(48, 0, 483);
    QTest::newRow("on the target") << Level::hundredths << hundredths << 222 << std::string("4,83");
    QTest::newRow("a pixel left of it") << Level::hundredths << hundredths << 221 << std::string("4,83");
    QTest::newRow("a pixel right of it") << Level::hundredths << hundredths << 223 << std::string("4,83");
    // 241 is 19 pixels right of the target at 222 and 1 pixel short of 242, so it must round up to
    // the next graduation; cutting the division would give 4,83.
    QTest::newRow("next graduation, a pixel short") << Level::hundredths << hundredths << 241 << std::string("4,84");
    // The mirror case: 203 is 19 pixels left of 222, nearest to 202, one graduation before the
    // target.
    QTest::newRow("previous graduation, a pixel past")
        << Level::hundredths << hundredths << 203 << std::string("4,82");
    // 62 is the leftmost position tried, 160 pixels or 8 steps left of the target: 483 - 8 = 475,
    // a value before the first major graduation at 4,8.
    QTest::newRow("slider at 0") << Level::hundredths << hundredths << 62 << std::string("4,75");
    // Level 1, shifted labels: target 4,7 at left 342 (k = 9).
    const Question tenths = placing(4, 2, 47);
    QTest::newRow("tenths, next graduation") << Level::tenths << tenths << 362 << std::string("4,8");
    // From 342 down to 62 is 280 pixels or 14 steps: 47 - 14 = 33, written 3,3.
    QTest::newRow("tenths, slider at 0") << Level::tenths << tenths << 62 << std::string("3,3");
    // Level 3: target 4,805 at left 262; written the shortest way.
    const Question thousandths = placing(480, 0, 4805);
    QTest::newRow("thousandths, one after") << Level::thousandths << thousandths << 282 << std::string("4,806");
    // From 262 to 162 is 5 steps: 4805 - 5 = 4800 thousandths, whose final zeros are dropped to
    // give 4,8 and not 4,800.
    QTest::newRow("thousandths, shortest form") << Level::thousandths << thousandths << 162 << std::string("4,8");
}

void TestSeriesReport::placedAbscissaIsTheNearestGraduation()
{
    // A placing is reported as the abscissa of the graduation A was validated on, never pixels.
    QFETCH(Level, level);
    QFETCH(Question, question);
    QFETCH(int, markerLeft);
    QFETCH(std::string, abscissa);
    QCOMPARE(placedAbscissa(question, level, markerLeft), abscissa);
}

void TestSeriesReport::pageSaysEveryFieldInFrench()
{
    // The date, duration, level, every setting, the score, then per question what was asked,
    // the answer, right or wrong with what the pupil was told, and the time.
    const ReportPage expected{
        {"Série le 16/12/2026 à 20:45, durée 4 min 12 s.", "Niveau 2 : graduation en centièmes.",
         "Réglages : niveaux proposés 2 ; questions à placer seulement ; code de série CM2B ; bouton «\u00A0Quitter\u00A0» "
         "montré ; aides oui ; lecture à voix haute sur demande, nombres lus en unités.",
         "Score : 1 sur 10."},
        {{"1", "Placer 4,83", "A placé sur 4,85 (« Valider » refusé 1 fois : placement pas assez précis)",
          "faux, la bonne réponse est 4,83. " + explainPlacing(targetLeft(placing(48, 0, 483)) + 2 * minorStepPixels,
                                                                placing(48, 0, 483), Level::hundredths),
          "12 s"},
         {"2", "Lire l'abscisse de A", "3,47", "juste", "8 s"}},
        {},
        "virgolande-serie-2026-12-16-20h45m00s"};
    const ReportPage page = reportPage(twoQuestions());
    QCOMPARE(page.heading, expected.heading);
    // The row counts must agree before the loop indexes both tables; a failed QCOMPARE returns
    // from the test, so no row is read past the end.
    QCOMPARE(page.rows.size(), expected.rows.size());
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        for (std::size_t column = 0; column < reportColumns.size(); ++column)
            QCOMPARE(page.rows[i][column], expected.rows[i][column]);
    }
    // The expected cell is built with explainPlacing itself, so an empty explanation would compare
    // equal above. This check requires some text after the right answer.
    QVERIFY(page.rows[0][3].size() > std::string("faux, la bonne réponse est 4,83. ").size());
    QCOMPARE(page.note, std::string());
    QCOMPARE(page.fileName, expected.fileName);

    SeriesReport plain = twoQuestions();
    // Default settings stand for all three levels, both kinds mixed and no series code, which the
    // page words as a new series each time. The next lines then turn the remaining settings to
    // their other wording.
    plain.settings = {};
    plain.settings.quitShown = false;
    plain.settings.aids = false;
    plain.settings.numberReading = NumberReading::comma;
    // With nothing answered the table must be empty, although the questions array still holds the
    // two entries.
    plain.answered = 0;
    QCOMPARE(reportPage(plain).heading[2],
             std::string("Réglages : niveaux proposés 1, 2, 3 ; questions des deux sortes, mélangées ; "
                         "une série nouvelle à chaque fois ; bouton «\u00A0Quitter\u00A0» caché ; aides non ; "
                         "lecture à voix haute jamais, nombres lus avec le mot virgule."));
    QVERIFY(reportPage(plain).rows.empty());
}

void TestSeriesReport::wrongAnswersNameTheirIdeaForTheTeacher()
{
    // Beyond what the pupil was told, the teacher reads each wrong answer's probable idea, and
    // under the table the ideas to work on, the most frequent first, with their counts.
    SeriesReport report = twoQuestions();
    // Both wrong readings of 3,47 miss the decimal comma, one by leaving it out and one by typing
    // a point, and both must be put down to the same idea.
    report.questions[1] = {reading(34, 1, 347), "347", 0, false, 8 * second};
    // Raised with the third question; left at 2, that question would not be reported and the count
    // below would be 1.
    report.answered = 3;
    report.questions[2] = {reading(34, 1, 347), "3.47", 0, false, 5 * second};
    const ReportPage page = reportPage(report);
    const std::string comma(ideaName(Idea::comma));
    QVERIFY(page.rows[1][3].ends_with("(idée probable\u00A0: " + comma + ")"));
    // Unlike the row above, this check leaves out the closing parenthesis, so the cell may say
    // more after the idea's name.
    QVERIFY(page.rows[2][3].find("(idée probable\u00A0: " + comma) != std::string::npos);
    // The wrong placing of the first question adds no idea of its own: the note names one idea,
    // with the two readings as its count.
    QCOMPARE(page.note, "Idées à travailler\u00A0: " + comma + "\u00A0: 2 réponses.");
}

void TestSeriesReport::typedSpacesShow_data()
{
    QTest::addColumn<std::string>("typed");
    QTest::addColumn<std::string>("shown");
    QTest::newRow("a space before") << std::string(" 11,3") << std::string("·11,3");
    QTest::newRow("a space after") << std::string("11,3 ") << std::string("11,3·");
    QTest::newRow("a space for the comma") << std::string("11 3") << std::string("11·3");
    // Each space gets its own mark, so two typed spaces show as two and are not merged.
    QTest::newRow("two at either end") << std::string("  3,47  ") << std::string("··3,47··");
}

void TestSeriesReport::typedSpacesShow()
{
    // A space the pupil typed shows as a mark in the answer, said below the table: a reader
    // never takes " 11,3" for 11,3.
    QFETCH(std::string, typed);
    QFETCH(std::string, shown);
    SeriesReport report = twoQuestions();
    // Only the text changes; the stored result stays right, so no idea joins the note and it holds
    // the explanation of the mark alone.
    report.questions[1].answer = typed;
    const ReportPage page = reportPage(report);
    QCOMPARE(page.rows[1][2], shown);
    QCOMPARE(page.note, std::string("·\u00A0: un espace tapé par l'élève."));
}

void TestSeriesReport::fileNameFitsAnyKeyAndSeries_data()
{
    QTest::addColumn<qint64>("utc");
    // Minutes to add to UTC, negative west of it.
    QTest::addColumn<int>("offset");
    QTest::addColumn<std::string>("name");
    // The explicit qint64 is needed because QTest matches a column by exact type, and std::int64_t
    // is a different type on some platforms, such as 64-bit Linux.
    QTest::newRow("Paris in winter") << qint64(wednesdayEvening) << 60 << std::string("virgolande-serie-2026-12-16-20h45m00s");
    QTest::newRow("a second later") << qint64(wednesdayEvening + second) << 60
                                    << std::string("virgolande-serie-2026-12-16-20h45m01s");
    // 02:00 UTC less 300 minutes is 21:00 the evening before, so the day, month and year must all
    // be taken after the offset is applied.
    QTest::newRow("behind UTC, the day before") << qint64(1798768800000) << -300
                                                << std::string("virgolande-serie-2026-12-31-21h00m00s");
}

void TestSeriesReport::fileNameFitsAnyKeyAndSeries()
{
    // The printed report's name holds the series' local date and time to the second, and only
    // what a FAT key or a Windows share takes: no colon, no space, no accent.
    QFETCH(qint64, utc);
    QFETCH(int, offset);
    QFETCH(std::string, name);
    SeriesReport report = twoQuestions();
    report.start = {utc, offset};
    QCOMPARE(reportFileName(report), name);
    // Checking the expected name is enough, since the comparison above has already shown the
    // produced one equal to it.
    QVERIFY(std::all_of(name.begin(), name.end(),
                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }));
}

void TestSeriesReport::headingReadsTheLocalClock_data()
{
    QTest::addColumn<qint64>("utc");
    QTest::addColumn<int>("offset");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<std::string>("heading");
    QTest::newRow("Paris in winter") << qint64(wednesdayEvening) << 60 << qint64(45 * second)
                                     << std::string("Série le 16/12/2026 à 20:45, durée 45 s.");
    // 23:30 UTC plus 60 minutes crosses midnight, which moves day, month and year together. The
    // duration is one millisecond short of a minute and must still read 59 s.
    QTest::newRow("past midnight into a new year") << qint64(1798759800000) << 60 << qint64(59 * second + 999)
                                                   << std::string("Série le 01/01/2027 à 00:30, durée 59 s.");
    // Exactly 60 seconds moves to the minute form, where the seconds keep two digits. Below a
    // minute they stand alone.
    QTest::newRow("behind UTC, the day before") << qint64(1798768800000) << -300 << qint64(60 * second)
                                                << std::string("Série le 31/12/2026 à 21:00, durée 1 min 00 s.");
    QTest::newRow("leap day, over an hour") << qint64(1709193900000) << 0 << qint64(hour + 2 * minute + 5 * second)
                                            << std::string("Série le 29/02/2024 à 08:05, durée 1 h 02 min 05 s.");
}

void TestSeriesReport::headingReadsTheLocalClock()
{
    // The date and time are those of the classroom's clock; the duration in whole seconds.
    QFETCH(qint64, utc);
    QFETCH(int, offset);
    QFETCH(qint64, duration);
    QFETCH(std::string, heading);
    SeriesReport report = twoQuestions();
    report.start = {utc, offset};
    report.milliseconds = duration;
    QCOMPARE(reportPage(report).heading.front(), heading);
}

void TestSeriesReport::timespanIsScorm12_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<std::string>("timespan");
    QTest::newRow("nothing") << qint64(0) << std::string("0000:00:00.00");
    // 1239 ms is 1.239 s and is cut to 1.23; rounding would give 1.24.
    QTest::newRow("hundredths kept, thousandths dropped") << qint64(1239) << std::string("0000:00:01.23");
    QTest::newRow("minutes and seconds") << qint64(4 * minute + 12 * second) << std::string("0000:04:12.00");
    QTest::newRow("hours") << qint64(27 * hour + 3 * minute + 4 * second + 50) << std::string("0027:03:04.05");
    // Too long a time becomes the largest value the format can write, not its last four digits of
    // hours, which would read 2345.
    QTest::newRow("beyond four digits of hours") << qint64(12345 * hour) << std::string("9999:59:59.99");
    // A negative duration counts as zero, so no minus sign reaches the platform.
    QTest::newRow("a clock set back") << qint64(-5 * second) << std::string("0000:00:00.00");
}

void TestSeriesReport::timespanIsScorm12()
{
    // Session time and latencies are CMITimespan: HHHH:MM:SS.SS, never out of its range.
    QFETCH(qint64, milliseconds);
    QFETCH(std::string, timespan);
    QCOMPARE(scormTimespan(milliseconds), timespan);
}

void TestSeriesReport::statusAgainstMasteryScore_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<std::string>("mastery");
    QTest::addColumn<std::string>("status");
    QTest::newRow("no mastery score") << 30 << std::string() << std::string("completed");
    QTest::newRow("reached exactly") << 70 << std::string("70") << std::string("passed");
    // Each of the ten questions is worth 10 percent, so 60 is the closest score below a mastery of
    // 70.
    QTest::newRow("one question short") << 60 << std::string("70") << std::string("failed");
    QTest::newRow("decimal mastery") << 70 << std::string("65.5") << std::string("passed");
    QTest::newRow("decimal mastery, short") << 60 << std::string("65.5") << std::string("failed");
    // A mastery of 0 is a real threshold that 0 percent reaches; only an empty or unreadable text
    // means that there is none.
    QTest::newRow("zero needed") << 0 << std::string("0") << std::string("passed");
    QTest::newRow("all needed, all right") << 100 << std::string("100") << std::string("passed");
    QTest::newRow("not a number") << 100 << std::string("sept") << std::string("completed");
    // The whole text must be a number. Reading just the leading 7 would wrongly give passed here.
    QTest::newRow("number then text") << 100 << std::string("7x") << std::string("completed");
}

void TestSeriesReport::statusAgainstMasteryScore()
{
    // passed or failed against the platform's mastery score, both out of 100; completed when
    // it gives none.
    QFETCH(int, percent);
    QFETCH(std::string, mastery);
    QFETCH(std::string, status);
    QCOMPARE(lessonStatus(percent, mastery), status);
}

void TestSeriesReport::interactionsFollowThoseRecorded()
{
    // One interaction per question, numbered after those already recorded, with the right
    // answer beside the pupil's, its result and its time.
    const ScormValues expected{
        {"cmi.interactions.10.id", "q11"},
        {"cmi.interactions.10.type", "numeric"},
        {"cmi.interactions.10.correct_responses.0.pattern", "4.83"},
        {"cmi.interactions.10.student_response", "4.85"},
        {"cmi.interactions.10.result", "wrong"},
        {"cmi.interactions.10.latency", "0000:00:12.34"},
        {"cmi.interactions.11.id", "q12"},
        {"cmi.interactions.11.type", "fill-in"},
        {"cmi.interactions.11.correct_responses.0.pattern", "3,47"},
        {"cmi.interactions.11.student_response", "3,47"},
        {"cmi.interactions.11.result", "correct"},
        {"cmi.interactions.11.latency", "0000:00:08.00"},
    };
    // With 10 interactions already recorded, the keys continue at index 10, as they count from
    // zero, while the ids count from one and start at q11. A placing is sent as numeric with a
    // decimal point; a reading is sent as fill-in and keeps the text and comma the pupil typed.
    QCOMPARE(interactionValues(twoQuestions(), 10), expected);
    // The comment takes the same count, so its q11 and q12 name the same questions as the
    // interactions.
    QCOMPARE(seriesComment(twoQuestions(), 10),
             std::string("Niveau 2, 1 sur 10\u00a0: q11 placer 4,83 faux\u00a0; q12 lire 3,47 juste."));
}

void TestSeriesReport::longAnswerIsCutForThePlatform_data()
{
    QTest::addColumn<std::string>("typed");
    QTest::addColumn<std::string>("response");
    const std::string cyrillic = "ч";  // two bytes
    QTest::newRow("255 characters kept") << std::string(255, '7') << std::string(255, '7');
    QTest::newRow("one too many") << std::string(256, '7') << std::string(255, '7');
    QTest::newRow("very long") << std::string(10000, '7') << std::string(255, '7');
    std::string wide;
    // 300 characters make 600 bytes and the 255 kept make 510. A cut at 255 bytes would keep only
    // 127 characters and half of the next.
    for (int i = 0; i < 300; ++i)
        wide += cyrillic;
    std::string cut;
    for (int i = 0; i < 255; ++i)
        cut += cyrillic;
    QTest::newRow("two-byte characters, whole") << wide << cut;
}

void TestSeriesReport::longAnswerIsCutForThePlatform()
{
    // A typed answer reaches the platform cut to the 255 characters it takes, never mid-character.
    QFETCH(std::string, typed);
    QFETCH(std::string, response);
    SeriesReport report = twoQuestions();
    // The second question is used because it is a reading, whose typed text is sent as it stands.
    report.questions[1].answer = typed;
    // With nothing recorded before, the second question is interaction 1, the key searched for
    // below.
    const ScormValues values = interactionValues(report, 0);
    const auto found = std::find_if(values.begin(), values.end(), [](const auto& pair) {
        return pair.first == "cmi.interactions.1.student_response";
    });
    // Stops the test if the key is absent, before the iterator is dereferenced.
    QVERIFY(found != values.end());
    QCOMPARE(found->second, response);
    // The report keeps the answer as typed.
    QCOMPARE(reportPage(report).rows[1][2], typed);
}

// Starts a QCoreApplication without any GUI, so the tests run on a machine with no display. The
// moc file is included after the class because Q_OBJECT is used in a source file and the generated
// code needs the full definition.
QTEST_GUILESS_MAIN(TestSeriesReport)
#include "tst_seriesreport.moc"

// The text of a report's QR code, which the teacher's page splits into the class's table:
// versioned, a cell a question, the ideas by number, nothing the table's separator could break.
#include "game/diagnosis.h"
#include "game/resultcode.h"

#include <QTest>

#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::string)

namespace {

// Level 2 with a code; a placing right in 12.4 s, a reading "4.83" (a point for the comma) in 8.6 s.
SeriesReport twoAnswers()
{
    SeriesReport report;
    report.level = Level::hundredths;
    report.settings.code = "CM2B";
    report.score = 1;
    report.answered = 2;
    report.questions[0] = {{1, 0, 48, 483}, "4,83", 0, true, 12400};
    report.questions[1] = {{0, 0, 48, 483}, "4.83", 0, false, 8600};
    return report;
}

std::vector<std::string> fields(const std::string& code)
{
    std::vector<std::string> out(1);
    for (const char c : code) {
        if (c == resultCodeSeparator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

} // namespace

class TestResultCode : public QObject {
    Q_OBJECT

private slots:
    void cellsOfTheTable();
    void typedSeparatorsCannotBreakTheRow_data();
    void typedSeparatorsCannotBreakTheRow();
};

void TestResultCode::cellsOfTheTable()
{
    // Version, level, code, score, then a cell a question (right, or what was given for what,
    // with the seconds rounded), then the ideas the wrong answers show, by number.
    const SeriesReport report = twoAnswers();
    const std::vector<std::string> cells = fields(resultCode(report));
    QCOMPARE(cells.size(), std::size_t(7));
    QCOMPARE(cells[0], std::string(resultCodeVersion));
    QCOMPARE(cells[1], std::string("2"));
    QCOMPARE(cells[2], std::string("CM2B"));
    QCOMPARE(cells[3], std::string("1"));
    QCOMPARE(cells[4], std::string("juste, 12\u00a0s"));
    QCOMPARE(cells[5], std::string("4.83 au lieu de 4,83, 9\u00a0s"));
    std::string ideas;
    for (const Idea idea : [&] {
             IdeaCounts counts;
             counts.add(diagnoseAnswer(report.questions[1].question, report.level, "4.83").ideas);
             return counts.mostFrequentFirst();
         }())
        ideas += (ideas.empty() ? "" : ",") + std::to_string(static_cast<int>(idea));
    QVERIFY(!ideas.empty());
    QCOMPARE(cells[6], ideas);
    // All right: no idea to work on.
    SeriesReport right = report;
    right.questions[1].right = true;
    QCOMPARE(fields(resultCode(right))[6], std::string());
}

void TestResultCode::typedSeparatorsCannotBreakTheRow_data()
{
    QTest::addColumn<std::string>("typed");
    QTest::addColumn<std::string>("cell");
    QTest::newRow("separator") << std::string("4|83") << std::string("4%7C83 au lieu de 4,83, 9\u00a0s");
    QTest::newRow("percent") << std::string("4%") << std::string("4%25 au lieu de 4,83, 9\u00a0s");
    QTest::newRow("nothing typed") << std::string() << std::string("rien au lieu de 4,83, 9\u00a0s");
}

void TestResultCode::typedSeparatorsCannotBreakTheRow()
{
    // Whatever a pupil typed stays in its cell, escaped as an address escapes it.
    QFETCH(std::string, typed);
    QFETCH(std::string, cell);
    SeriesReport report = twoAnswers();
    report.questions[1].answer = typed;
    const std::vector<std::string> cells = fields(resultCode(report));
    QCOMPARE(cells.size(), std::size_t(7));
    QCOMPARE(cells[5], cell);
}

QTEST_GUILESS_MAIN(TestResultCode)
#include "tst_resultcode.moc"

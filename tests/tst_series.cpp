#include "scriptedrandom.h"

#include "model/level.h"
#include "model/random.h"
#include "model/series.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace {

// The draws of one scripted series, written question by question. The questions left
// unwritten are completed with plain ones at the top of the level's range (target
// 10 * firstMajor + 1 for the largest first majors), clear of the targets a test writes.
class SeriesScript {
public:
    explicit SeriesScript(std::uint16_t majorRange)
        : m_majorRange(majorRange)
    {
    }

    // The kind (1 placing, 0 reading) and shift draws that open a question.
    SeriesScript& question(std::uint16_t kind, std::uint16_t shift)
    {
        m_draws.insert(m_draws.end(), {kind, shift});
        ++m_questions;
        return *this;
    }

    // One go at a question's position: a first-major draw, then target draws until one
    // is off the ticks. A target draw r puts A r - 3 minor steps from the first tick's
    // home position.
    SeriesScript& attempt(std::uint16_t firstMajor, std::initializer_list<std::uint16_t> targets)
    {
        m_draws.push_back(firstMajor);
        m_draws.insert(m_draws.end(), targets);
        return *this;
    }

    std::vector<std::uint16_t> completed() const
    {
        SeriesScript full = *this;
        for (auto top = static_cast<std::uint16_t>(m_majorRange - 1);
             full.m_questions < questionsPerSeries; --top)
            full.question(0, 0).attempt(top, {4});
        return full.m_draws;
    }

private:
    std::uint16_t m_majorRange;
    std::vector<std::uint16_t> m_draws;
    int m_questions = 0;
};

// Pearson's statistic of the counts against cells that are all equally likely.
double chiSquare(const std::vector<long>& counts)
{
    const double expected =
        static_cast<double>(std::accumulate(counts.begin(), counts.end(), 0L)) / static_cast<double>(counts.size());
    double sum = 0;
    for (const long count : counts) {
        const double gap = static_cast<double>(count) - expected;
        sum += gap * gap / expected;
    }
    return sum;
}

// What a drawn series breaks, or an empty text.
QString seriesFault(const Series& series, int majorRange, int largestTarget, QuestionKinds kinds)
{
    std::set<int> targets;
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const Question& q = series[i];
        const int k = targetStep(q);
        const std::pair<bool, const char*> rules[] = {
            {q.placement <= 1, "kind is 0 or 1"},
            {kinds == QuestionKinds::mixed || q.isPlacing() == (kinds == QuestionKinds::placing), "kind as asked"},
            {q.shift <= 4, "shift in 0..4"},
            {q.firstMajor >= 1 && q.firstMajor <= majorRange, "first major in 1..majorRange"},
            {k >= -3 && k <= 39, "k in -3..39"},
            {q.target % 10 != 0, "target off the major ticks"},
            {q.target >= 3 && q.target <= largestTarget, "target within the level's bounds"},
        };
        for (const auto& [holds, rule] : rules) {
            if (!holds)
                return QStringLiteral("question %1 breaks \"%2\"").arg(i).arg(QLatin1String(rule));
        }
        targets.insert(q.target);
    }
    if (targets.size() != questionsPerSeries)
        return QStringLiteral("a target is drawn twice");
    return {};
}

void addLevelRows()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("majorRange");
    QTest::addColumn<int>("largestTarget");
    QTest::newRow("tenths") << Level::tenths << 15 << 189;
    QTest::newRow("hundredths") << Level::hundredths << 150 << 1539;
    QTest::newRow("thousandths") << Level::thousandths << 1500 << 15039;
}

void addLevelAndKindRows()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("majorRange");
    QTest::addColumn<int>("largestTarget");
    QTest::addColumn<QuestionKinds>("kinds");
    const std::pair<const char*, QuestionKinds> kindRows[] = {
        {"both kinds", QuestionKinds::mixed}, {"placing only", QuestionKinds::placing},
        {"reading only", QuestionKinds::reading}};
    for (const LevelInfo& info : levelInfos) {
        const int level = static_cast<int>(&info - levelInfos.data()) + 1;
        for (const auto& [name, kinds] : kindRows)
            QTest::addRow("level %d, %s", level, name) << static_cast<Level>(level) << int(info.majorRange)
                                                       << 10 * info.majorRange + 39 << kinds;
    }
}

} // namespace

class TestSeries : public QObject {
    Q_OBJECT

private slots:
    void randomFromAddsBase_data();
    void randomFromAddsBase();
    void drawOrder_data();
    void drawOrder();
    void duplicateRedrawsPosition_data();
    void duplicateRedrawsPosition();
    void isNewValue_data();
    void isNewValue();
    void extremeTargetsAreReachable_data();
    void extremeTargetsAreReachable();
    void guaranteesHold_data();
    void guaranteesHold();
    void kindAndShiftAreUniform_data();
    void kindAndShiftAreUniform();
    void oneKindDrawsNoKind_data();
    void oneKindDrawsNoKind();
    void oneKindShiftIsUniform_data();
    void oneKindShiftIsUniform();
    void engineBelowIsUniform_data();
    void engineBelowIsUniform();
};

void TestSeries::randomFromAddsBase_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("draw");
    QTest::newRow("single value") << 1 << 0 << 0;
    QTest::newRow("kind") << 2 << 0 << 1;
    QTest::newRow("first major") << 1500 << 1 << 0;
    QTest::newRow("target") << 43 << 1 << 42;
    QTest::newRow("widest range") << 65535 << 0 << 65534;
    QTest::newRow("largest base") << 1 << 255 << 0;
}

void TestSeries::randomFromAddsBase()
{
    // randomFrom asks the source for its range unchanged and adds the base to the draw.
    QFETCH(int, range);
    QFETCH(int, base);
    QFETCH(int, draw);

    ScriptedRandom random({static_cast<std::uint16_t>(draw)});
    QCOMPARE(randomFrom(random, static_cast<std::uint16_t>(range), static_cast<std::uint8_t>(base)), base + draw);
    QCOMPARE(random.ranges(), std::vector<std::uint16_t>{static_cast<std::uint16_t>(range)});
}

void TestSeries::drawOrder_data()
{
    addLevelRows();
}

void TestSeries::drawOrder()
{
    // Kind, shift, then first major and targets until one is off the ticks; a duplicate
    // asks again for a first major and targets only. Each draw lands in its field.
    QFETCH(Level, level);
    QFETCH(int, majorRange);
    const auto range = static_cast<std::uint16_t>(majorRange);

    ScriptedRandom random(SeriesScript(range)
                              .question(1, 2)
                              .attempt(4, {5, 35, 6}) // k = 2 and 32 are ticks; k = 3 gives 51
                              .question(0, 0)
                              .attempt(4, {4}) // 51 again
                              .attempt(6, {4}) // 71
                              .completed());
    Series series;
    QVERIFY_THROWS_NO_EXCEPTION(makeSeries(series, level, random));

    std::vector<std::uint16_t> expected{2, 5, range, 43, 43, 43, 2, 5, range, 43, range, 43};
    for (int i = 3; i <= questionsPerSeries; ++i)
        expected.insert(expected.end(), {2, 5, range, 43});
    QCOMPARE(random.ranges(), expected);
    QCOMPARE(random.drawsLeft(), 0u);

    QVERIFY(series[1].isPlacing());
    QCOMPARE(series[1].shift, 2);
    QCOMPARE(series[1].firstMajor, 5);
    QCOMPARE(targetStep(series[1]), 3);
    QVERIFY(!series[2].isPlacing());
    QCOMPARE(series[2].shift, 0);
    QCOMPARE(series[2].firstMajor, 7);
    QCOMPARE(targetStep(series[2]), 1);
}

void TestSeries::duplicateRedrawsPosition_data()
{
    QTest::addColumn<std::vector<std::uint16_t>>("draws");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("firstMajor");
    QTest::addColumn<int>("step");

    const std::uint16_t range = levelInfo(Level::tenths).majorRange;
    QTest::newRow("same target as the previous question")
        << SeriesScript(range)
               .question(1, 0).attempt(4, {4}) // 51
               .question(1, 3).attempt(4, {7}) // 51
               .attempt(2, {9}) // 33
               .completed()
        << 2 << 1 << 3 << 3 << 6;
    QTest::newRow("same target as an earlier question")
        << SeriesScript(range)
               .question(0, 0).attempt(4, {4}) // 51
               .question(0, 1).attempt(1, {5}) // 21
               .question(1, 4).attempt(4, {8}) // 51
               .attempt(3, {13}) // 46
               .completed()
        << 3 << 1 << 4 << 4 << 10;
    QTest::newRow("same target from another first major")
        << SeriesScript(range)
               .question(0, 0).attempt(4, {14}) // 61
               .question(0, 2).attempt(5, {6}) // 61
               .attempt(0, {2}) // 7
               .completed()
        << 2 << 0 << 2 << 1 << -1;
    QTest::newRow("twice the same target, then a tick")
        << SeriesScript(range)
               .question(1, 1).attempt(2, {5}) // 31
               .question(0, 1).attempt(2, {5}) // 31
               .attempt(2, {5}) // 31
               .attempt(3, {4, 6}) // 40 is a tick, then 42
               .completed()
        << 2 << 0 << 1 << 4 << 3;
}

void TestSeries::duplicateRedrawsPosition()
{
    // A target already in the series is redrawn with a new first major; the kind and the
    // shift of its question are kept.
    QFETCH(std::vector<std::uint16_t>, draws);
    QFETCH(int, question);
    QFETCH(int, kind);
    QFETCH(int, shift);
    QFETCH(int, firstMajor);
    QFETCH(int, step);

    ScriptedRandom random(draws);
    Series series;
    QVERIFY_THROWS_NO_EXCEPTION(makeSeries(series, Level::tenths, random));
    QCOMPARE(random.drawsLeft(), 0u);
    const auto asked = [&random](std::uint16_t range) {
        return std::count(random.ranges().begin(), random.ranges().end(), range);
    };
    QCOMPARE(asked(2), questionsPerSeries);
    QCOMPARE(asked(5), questionsPerSeries);

    const Question& q = series[question];
    QCOMPARE(q.placement, kind);
    QCOMPARE(q.shift, shift);
    QCOMPARE(q.firstMajor, firstMajor);
    QCOMPARE(targetStep(q), step);
}

void TestSeries::isNewValue_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<bool>("isNew");
    QTest::newRow("no earlier question") << 3 << 0 << true;
    QTest::newRow("differs from all") << 2 << 1 << true;
    QTest::newRow("equals the first") << 3 << 2 << false;
    QTest::newRow("equals the nearest") << 5 << 4 << false;
    QTest::newRow("equals one in between") << 6 << 5 << false;
    QTest::newRow("equals one beyond j") << 6 << 1 << true;
    QTest::newRow("equals one after i") << 4 << 3 << true;
}

void TestSeries::isNewValue()
{
    // A target is new when none of questions 1..j holds it; with j = 0 it always is.
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(bool, isNew);

    Series series;
    const std::uint16_t targets[] = {13, 25, 13, 47, 47, 25};
    for (int index = 1; index <= static_cast<int>(std::size(targets)); ++index)
        series[index].target = targets[index - 1];
    QCOMPARE(::isNewValue(series, i, j), isNew);
}

void TestSeries::extremeTargetsAreReachable_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("firstMajor");
    QTest::addColumn<int>("targetDraw");
    QTest::addColumn<int>("target");
    QTest::newRow("tenths, smallest") << Level::tenths << 4 << 1 << 0 << 3;
    QTest::newRow("tenths, largest") << Level::tenths << 0 << 15 << 42 << 189;
    QTest::newRow("hundredths, smallest") << Level::hundredths << 4 << 1 << 0 << 3;
    QTest::newRow("hundredths, largest") << Level::hundredths << 0 << 150 << 42 << 1539;
    QTest::newRow("thousandths, smallest") << Level::thousandths << 4 << 1 << 0 << 3;
    QTest::newRow("thousandths, largest") << Level::thousandths << 0 << 1500 << 42 << 15039;
}

void TestSeries::extremeTargetsAreReachable()
{
    // The smallest and largest targets of a level come out of legal draws.
    QFETCH(Level, level);
    QFETCH(int, shift);
    QFETCH(int, firstMajor);
    QFETCH(int, targetDraw);
    QFETCH(int, target);

    ScriptedRandom random(SeriesScript(levelInfo(level).majorRange)
                              .question(1, static_cast<std::uint16_t>(shift))
                              .attempt(static_cast<std::uint16_t>(firstMajor - 1),
                                       {static_cast<std::uint16_t>(targetDraw)})
                              .completed());
    Series series;
    QVERIFY_THROWS_NO_EXCEPTION(makeSeries(series, level, random));
    QCOMPARE(random.drawsLeft(), 0u);
    QCOMPARE(series[1].target, target);
}

void TestSeries::guaranteesHold_data()
{
    addLevelAndKindRows();
}

void TestSeries::guaranteesHold()
{
    // Every drawn question stays in its bounds, off the ticks, apart from the rest of its series.
    QFETCH(Level, level);
    QFETCH(int, majorRange);
    QFETCH(int, largestTarget);
    QFETCH(QuestionKinds, kinds);

    Series series; // overwritten in place by each new series, as in the game
    RandomEngine random;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        random.seed(seed);
        makeSeries(series, level, random, kinds);
        const QString fault = seriesFault(series, majorRange, largestTarget, kinds);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
    }
}

void TestSeries::kindAndShiftAreUniform_data()
{
    addLevelRows();
}

void TestSeries::kindAndShiftAreUniform()
{
    // Placing and Reading are equally likely, and so is each shift, whatever the kind.
    QFETCH(Level, level);

    RandomEngine random(2718);
    Series series;
    std::vector<long> cells(2 * 5);
    for (int n = 0; n < 5000; ++n) {
        makeSeries(series, level, random);
        for (int i = 1; i <= questionsPerSeries; ++i)
            ++cells.at(static_cast<std::size_t>(series[i].placement * 5 + series[i].shift));
    }
    // Ten equally likely (kind, shift) cells: 9 degrees of freedom, upper 0.1 % point 27.877.
    const double statistic = chiSquare(cells);
    QVERIFY2(statistic < 27.877, qPrintable(QStringLiteral("chi-square %1").arg(statistic)));
}

void TestSeries::oneKindDrawsNoKind_data()
{
    QTest::addColumn<QuestionKinds>("kinds");
    QTest::newRow("placing only") << QuestionKinds::placing;
    QTest::newRow("reading only") << QuestionKinds::reading;
}

void TestSeries::oneKindDrawsNoKind()
{
    // A series of one kind asks for no kind: shift, first major and targets, each in its field.
    QFETCH(QuestionKinds, kinds);

    std::vector<std::uint16_t> draws{2, 4, 5}; // shift 2, first major 5, k = 2: 50 - 6 + 5 + 1 = 50 is a tick
    draws.push_back(6);                         // k = 3: 51
    for (std::uint16_t i = 2; i <= questionsPerSeries; ++i)
        draws.insert(draws.end(), {0, static_cast<std::uint16_t>(i + 3), 4});
    ScriptedRandom random(draws);
    Series series;
    QVERIFY_THROWS_NO_EXCEPTION(makeSeries(series, Level::tenths, random, kinds));
    QCOMPARE(random.drawsLeft(), 0u);
    QCOMPARE(std::vector<std::uint16_t>(random.ranges().begin(), random.ranges().begin() + 4),
             (std::vector<std::uint16_t>{5, 15, 43, 43}));
    QCOMPARE(series[1].shift, 2);
    QCOMPARE(series[1].target, 51);
    for (int i = 1; i <= questionsPerSeries; ++i)
        QCOMPARE(series[i].isPlacing(), kinds == QuestionKinds::placing);
}

void TestSeries::oneKindShiftIsUniform_data()
{
    oneKindDrawsNoKind_data();
}

void TestSeries::oneKindShiftIsUniform()
{
    // With one kind only, each shift stays equally likely.
    QFETCH(QuestionKinds, kinds);

    RandomEngine random(3141);
    Series series;
    std::vector<long> cells(5);
    for (int n = 0; n < 5000; ++n) {
        makeSeries(series, Level::hundredths, random, kinds);
        for (int i = 1; i <= questionsPerSeries; ++i)
            ++cells.at(series[i].shift);
    }
    // Five equally likely shifts: 4 degrees of freedom, upper 0.1 % point 18.467.
    const double statistic = chiSquare(cells);
    QVERIFY2(statistic < 18.467, qPrintable(QStringLiteral("chi-square %1").arg(statistic)));
}

void TestSeries::engineBelowIsUniform_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("critical");
    // Upper 0.1 % points of chi-square with range - 1 degrees of freedom; a single value
    // leaves nothing to spread, so its statistic is zero.
    QTest::newRow("1") << 1 << 0.0;
    QTest::newRow("2") << 2 << 10.828;
    QTest::newRow("5") << 5 << 18.467;
    QTest::newRow("43") << 43 << 76.084;
    QTest::newRow("1500") << 1500 << 1673.917;
    QTest::newRow("65535") << 65535 << 66658.469;
}

void TestSeries::engineBelowIsUniform()
{
    // RandomEngine::below stays in 0..range - 1 and gives every value equally often.
    QFETCH(int, range);
    QFETCH(double, critical);

    RandomEngine random(1618);
    std::vector<long> counts(static_cast<std::size_t>(range));
    for (int n = 0; n < (1 << 21); ++n) { // at least 32 draws a value for the widest range
        const std::uint16_t value = random.below(static_cast<std::uint16_t>(range));
        if (value >= range)
            QFAIL(qPrintable(QStringLiteral("drew %1").arg(value)));
        ++counts[value];
    }
    const double statistic = chiSquare(counts);
    QVERIFY2(statistic <= critical, qPrintable(QStringLiteral("chi-square %1").arg(statistic)));
}

QTEST_APPLESS_MAIN(TestSeries)
#include "tst_series.moc"

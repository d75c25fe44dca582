// Every line that explains a wrong answer fits the explanation's place in the design's font.
#include "diagnosiscases.h"
#include "explanationcases.h"
#include "pupils.h"

#include "game/controltable.h"
#include "game/explanation.h"
#include "model/decimaltext.h"
#include "model/geometry.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTest>

#include <vector>

namespace {

// The browser draws this font a little wider than Qt measures it: the old line of four
// writing differences was 1,069 pixels wide in the page, 1,017 here. Lines keep that room.
constexpr double browserWidening = 1069.0 / 1017.0;

// A typed answer with writing differences added, in every combination: a sign, a point or a
// space for the comma, zeros at either end, spaces at either end and inside, other digits.
std::vector<std::string> rewritten(const std::string& answer)
{
    const std::size_t comma = answer.find(',');
    const std::string whole = answer.substr(0, comma);
    const std::string fraction = comma == std::string::npos ? "" : answer.substr(comma + 1);
    std::vector<std::string> texts;
    for (const char* sign : {"", "+", "-"}) {
        for (const char* separator : {",", ".", " "}) {
            for (const char* leading : {"", "0", "00"}) {
                for (const char* trailing : {"", "0", "00"}) {
                    for (const char* before : {"", " "}) {
                        for (const char* after : {"", "\u00A0 "}) {
                            std::string body = leading + whole;
                            if (!fraction.empty() || *trailing)
                                body += separator + fraction + trailing;
                            texts.push_back(before + std::string(sign) + body + after);
                        }
                    }
                }
            }
        }
    }
    // Arabic-Indic digits, U+0660 to U+0669, for the plain answer.
    std::string other;
    for (const char c : answer) {
        if (c >= '0' && c <= '9')
            other += {'\xD9', static_cast<char>(0xA0 + (c - '0'))};
        else
            other += c;
    }
    texts.push_back(other);
    return texts;
}

struct Line {
    std::string text;
    std::string where;
};

// The lines of the tables, the simulated pupils' lines, and the readings' lines again with
// every combination of writing differences.
std::vector<Line> everyLine()
{
    std::vector<Line> lines;
    for (const ReadingCase& test : readingCases)
        lines.push_back({readingExplanation(test.typed, test.expected, test.level), test.name});
    for (const PlacingCase& test : placingCases)
        lines.push_back({placingExplanation(targetLeft(test.question) + test.offset, test.question), test.name});
    std::vector<std::pair<Question, Level>> questions;
    std::vector<std::string> answers;
    for (const DiagnosisCase& test : diagnosisCases) {
        if (test.question.isPlacing()) {
            lines.push_back({explanationFor(test.question, test.level, test.answer), test.name});
        } else {
            questions.emplace_back(test.question, test.level);
            answers.push_back(test.answer);
        }
    }
    for (const Level level : {Level::tenths, Level::hundredths, Level::thousandths}) {
        for (const Habit habit : habits) {
            for (std::uint32_t seed = 1; seed <= 20; ++seed) {
                RandomEngine random(seed);
                Series series;
                makeSeries(series, level, random);
                Pupil pupil(habit, false, seed);
                for (int i = 1; i <= questionsPerSeries; ++i) {
                    const Question& q = series[i];
                    const PupilAnswer answer = pupil.answer(q, level);
                    if (seed <= 2 && !q.isPlacing()) {
                        questions.emplace_back(q, level);
                        answers.push_back(answer.text);
                    } else if (answer.byHabit) {
                        lines.push_back({explanationFor(q, level, answer.text), habitName(habit)});
                    }
                }
            }
        }
    }
    for (std::size_t i = 0; i < questions.size(); ++i) {
        for (const std::string& typed : rewritten(answers[i])) {
            if (!readingIsRight(typed, questions[i].first, questions[i].second))
                lines.push_back({explainReading(typed, questions[i].first, questions[i].second), "\"" + typed + "\""});
        }
    }
    return lines;
}

} // namespace

class TestExplanationWidth : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void linesFitTheirPlace();
    void typedTextFitsItsPlace();

private:
    QFont m_font;
};

void TestExplanationWidth::initTestCase()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(COMIC_NEUE_REGULAR));
    QVERIFY(id >= 0);
    m_font = QFont(QFontDatabase::applicationFontFamilies(id).front());
    m_font.setPixelSize(designTextPixels);
}

void TestExplanationWidth::linesFitTheirPlace()
{
    // Every explanation, whatever the answer and its writing, is drawn within the width of
    // the explanation's place at the design's text size, in the desktop and in the browser:
    // nothing is cut, nothing scrolls.
    const QFontMetricsF metrics(m_font);
    const double room = controlRow(Control::explication).width / browserWidening;
    double widest = 0;
    std::string widestLine;
    for (const Line& line : everyLine()) {
        const double width = metrics.horizontalAdvance(QString::fromStdString(line.text));
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 px for %2: %3")
                                               .arg(width)
                                               .arg(QString::fromStdString(line.where), QString::fromStdString(line.text))));
        if (width > widest) {
            widest = width;
            widestLine = line.text;
        }
    }
    qInfo("widest line, %.0f of %.0f px: %s", widest, room, widestLine.c_str());
}

void TestExplanationWidth::typedTextFitsItsPlace()
{
    // The pupil's own text, cut when long and its spaces marked, keeps within its line.
    const QFontMetricsF metrics(m_font);
    const double room = controlRow(Control::ecrit).width;
    for (const std::string& typed : {std::string(longestTypedShown + 10, 'W'), std::string(longestTypedShown, 'M'),
                                     std::string(longestTypedShown - 1, 'W') + " ", "  " + std::string(longestTypedShown, 'W')}) {
        const QString caption = QString::fromStdString(typedCaption(typed));
        QVERIFY2(metrics.horizontalAdvance(caption) <= room, qPrintable(caption));
    }
}

QTEST_MAIN(TestExplanationWidth)
#include "tst_explanationwidth.moc"

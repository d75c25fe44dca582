// A series' report for any typed answers: its page (heading, a row a question, file name),
// the SCORM values handed to a learning platform and the correction's caption of the answer.
// Whatever was typed, they are well-formed UTF-8 when the answers are, the file name is one
// every key takes, the platform gets at most 255 characters of an
// answer, cut between characters, and the caption recalls the answer's first bytes only.
#include "fuzzcheck.h"

#include "game/explanation.h"
#include "game/reportlines.h"
#include "game/scorm.h"
#include "game/seriesreport.h"
#include "model/decimaltext.h"
#include "model/random.h"

#include <algorithm>


namespace {

// Plausible clock values: up to about a hundred years from 1970, a series up to a year long.
constexpr std::uint32_t longestSeriesSeconds = 366u * 24 * 3600;
constexpr std::int64_t latestMinute = std::int64_t{100} * 366 * 24 * 60;
constexpr int widestUtcOffset = 14 * 60;
constexpr std::size_t longestResponse = 255;

// SCORM 1.2's HHHH:MM:SS.SS, minutes and seconds below 60.
bool isTimespan(std::string_view text)
{
    constexpr std::string_view shape = "0000:00:00.00";
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '0' ? !digit : text[i] != shape[i])
            return false;
    }
    return text[5] <= '5' && text[8] <= '5';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    SeriesReport report;
    report.level = static_cast<Level>(1 + input.byte() % 3);
    report.answered = input.byte() % (questionsPerSeries + 1);
    report.start.milliseconds = static_cast<std::int64_t>(input.word() % latestMinute) * 60000 + input.byte();
    report.start.utcOffsetMinutes = static_cast<int>(input.word() % (2 * widestUtcOffset + 1)) - widestUtcOffset;
    report.milliseconds = std::int64_t{input.word() % longestSeriesSeconds} * 1000;
    RandomEngine random(input.word());
    bool wellFormed = true;
    for (int i = 0; i < report.answered; ++i) {
        AnsweredQuestion& answered = report.questions[static_cast<std::size_t>(i)];
        const std::uint8_t flags = input.byte();
        answered.question.placement = flags & 1;
        drawPosition(answered.question, report.level, random);
        // A placing's answer is the abscissa of the graduation A was left on.
        const auto markerLeft = static_cast<std::int16_t>(input.byte() << 8 | input.byte());
        answered.answer = answered.question.isPlacing() ? placedAbscissa(answered.question, report.level, markerLeft)
                                                        : std::string(input.piece('\n'));
        answered.right = answered.answer == abscissaText(answered.question, report.level);
        answered.refusals = flags >> 4;
        answered.milliseconds = std::int64_t{input.word() % longestSeriesSeconds} * 1000;
        report.score += answered.right;
        wellFormed = wellFormed && fuzz::validUtf8(answered.answer);
    }
    const std::string mastery(input.piece('\n'));

    const ReportPage page = reportPage(report);
    fuzz::check(page.rows.size() == static_cast<std::size_t>(report.answered), "a row per question answered");
    for (const std::string& line : page.heading)
        fuzz::check(!wellFormed || fuzz::validUtf8(line), "the report's line is well-formed UTF-8: " + line);
    for (const ReportRow& row : page.rows) {
        for (const std::string& cell : row)
            fuzz::check(!wellFormed || fuzz::validUtf8(cell), "the report's cell is well-formed UTF-8: " + cell);
    }
    fuzz::check(std::all_of(page.fileName.begin(), page.fileName.end(), [](char c) {
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
                }),
                "a file name every key takes: " + page.fileName);

    ScormValues values = interactionValues(report, input.byte());
    values.emplace_back("cmi.core.lesson_status", lessonStatus(scormPercent(report.score), mastery));
    values.emplace_back("cmi.core.session_time", scormTimespan(report.milliseconds));
    for (const auto& [element, value] : values) {
        if (element.ends_with("student_response")) {
            fuzz::check(fuzz::characters(value) <= longestResponse, "at most 255 characters of an answer: " + value);
            fuzz::check(!wellFormed || fuzz::validUtf8(value), "the answer handed on is well-formed UTF-8: " + value);
        }
        if (element == "cmi.core.lesson_status")
            fuzz::check(value == "passed" || value == "failed" || value == "completed", "a SCORM 1.2 status: " + value);
        if (element.ends_with("session_time") || element.ends_with("latency"))
            fuzz::check(isTimespan(value), "a SCORM 1.2 time span: " + value);
    }

    for (int i = 0; i < report.answered; ++i) {
        const std::string& answer = report.questions[static_cast<std::size_t>(i)].answer;
        const std::string caption = typedCaption(answer);
        fuzz::check(typedShownLength(answer) <= std::min(answer.size(), longestTypedShown), "the caption recalls the first bytes only");
        fuzz::check(!fuzz::validUtf8(answer) || fuzz::validUtf8(caption), "the caption is well-formed UTF-8: " + caption);
    }
    return 0;
}

#include "scorm.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::int64_t longestTimespanHours = 9999;
// A CMIFeedback holds at most 255 characters; a platform refuses a longer answer whole.
constexpr std::size_t longestResponse = 255;

std::string digits(std::int64_t n, std::size_t width)
{
    const std::string text = std::to_string(n);
    return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

// The first `count` characters of UTF-8 text, never cutting one in two.
std::string firstCharacters(const std::string& text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (starts && characters++ == count)
            break;
    }
    return text.substr(0, end);
}

// CMIDecimal writes a decimal with a point.
std::string withPoint(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

} // namespace

std::string scormTimespan(std::int64_t milliseconds)
{
    const std::int64_t centiseconds = std::max<std::int64_t>(milliseconds, 0) / 10;
    std::int64_t hours = centiseconds / 360000;
    std::int64_t rest = centiseconds % 360000;
    if (hours > longestTimespanHours) {
        hours = longestTimespanHours;
        rest = 360000 - 1;
    }
    return digits(hours, 4) + ":" + digits(rest / 6000, 2) + ":" + digits(rest / 100 % 60, 2) + "."
           + digits(rest % 100, 2);
}

std::string lessonStatus(int score, std::string_view masteryScore)
{
    if (masteryScore.empty())
        return "completed";
    // The platform's number, a CMIDecimal; anything else counts as no mastery score.
    double mastery = 0;
    char rest = 0;
    if (std::sscanf(std::string(masteryScore).c_str(), "%lf%c", &mastery, &rest) != 1)
        return "completed";
    return score >= mastery ? "passed" : "failed";
}

ScormValues scormValues(const SeriesReport& report, std::string_view masteryScore,
                        std::int64_t sessionMilliseconds)
{
    ScormValues values{
        {"cmi.core.score.raw", std::to_string(report.score)},
        {"cmi.core.score.min", "0"},
        {"cmi.core.score.max", std::to_string(questionsPerSeries)},
        {"cmi.core.lesson_status", lessonStatus(report.score, masteryScore)},
        {"cmi.core.session_time", scormTimespan(sessionMilliseconds)},
    };
    for (int i = 0; i < report.answered; ++i) {
        const AnsweredQuestion& answered = report.questions[static_cast<std::size_t>(i)];
        const std::string prefix = "cmi.interactions." + std::to_string(i) + ".";
        const bool placing = answered.question.isPlacing();
        values.insert(values.end(), {
            {prefix + "id", "q" + std::to_string(i + 1)},
            {prefix + "type", placing ? "numeric" : "fill-in"},
            {prefix + "student_response",
             placing ? withPoint(answered.answer) : firstCharacters(answered.answer, longestResponse)},
            {prefix + "result", answered.right ? "correct" : "wrong"},
            {prefix + "latency", scormTimespan(answered.milliseconds)},
        });
    }
    return values;
}

#include "seriesreport.h"

#include "model/decimaltext.h"
#include "model/geometry.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::int64_t msPerSecond = 1000;
constexpr std::int64_t msPerMinute = 60 * msPerSecond;
constexpr std::int64_t msPerDay = 24 * 60 * msPerMinute;
constexpr std::int64_t longestTimespanHours = 9999;
// A CMIFeedback holds at most 255 characters; a platform refuses a longer answer whole.
constexpr std::size_t longestResponse = 255;

std::string twoDigits(std::int64_t n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Year, month, day of a count of days since 1970-01-01 (proleptic Gregorian calendar).
struct Date {
    std::int64_t year;
    int month;
    int day;
};

Date dateOfDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// "le 16/12/2026 à 09:05", on the local clock of the moment.
std::string dateAndTime(const Moment& moment)
{
    const std::int64_t local = moment.milliseconds + moment.utcOffsetMinutes * msPerMinute;
    const std::int64_t days = floorDiv(local, msPerDay);
    const std::int64_t minutesOfDay = (local - days * msPerDay) / msPerMinute;
    const Date date = dateOfDays(days);
    return "le " + twoDigits(date.day) + "/" + twoDigits(date.month) + "/" + std::to_string(date.year) + " à "
           + twoDigits(minutesOfDay / 60) + ":" + twoDigits(minutesOfDay % 60);
}

// "4 min 12 s", "45 s", "1 h 02 min 05 s": a duration as a pupil says it, in whole seconds.
std::string duration(std::int64_t milliseconds)
{
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / msPerSecond;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    if (hours > 0)
        return std::to_string(hours) + " h " + twoDigits(minutes) + " min " + twoDigits(seconds % 60) + " s";
    if (minutes > 0)
        return std::to_string(minutes) + " min " + twoDigits(seconds % 60) + " s";
    return std::to_string(seconds) + " s";
}

const SettingInfo& settingNamed(std::string_view name)
{
    const auto infos = settingInfos();
    return *std::find_if(infos.begin(), infos.end(), [&](const SettingInfo& info) { return info.name == name; });
}

std::string settingsLine(const Settings& settings)
{
    std::string levels;
    for (int level = 1; level <= 3; ++level) {
        if (settings.offers(static_cast<Level>(level)))
            levels += (levels.empty() ? "" : ", ") + std::to_string(level);
    }
    const SettingInfo& kinds = settingNamed("questions");
    return "Réglages : niveaux proposés " + levels + " ; questions "
           + std::string(kinds.choices[static_cast<std::size_t>(settings.kinds)].caption) + " ; "
           + (settings.code.empty() ? "une série nouvelle à chaque fois" : "code de série " + settings.code) + ".";
}

std::string refusalsText(int refusals)
{
    if (refusals == 0)
        return {};
    return " (« Valider » refusé " + std::to_string(refusals) + " fois : placement pas assez précis)";
}

std::string questionLine(int number, const AnsweredQuestion& answered, Level level)
{
    const Question& q = answered.question;
    const std::string expected = abscissaText(q, level);
    std::string line = std::to_string(number) + ". ";
    if (q.isPlacing())
        line += "Placer " + expected + " : point A placé sur " + answered.answer + refusalsText(answered.refusals);
    else
        line += "Lire l'abscisse de A : réponse « " + answered.answer + " »";
    line += answered.right ? " — juste." : " — faux, la bonne réponse est " + expected + ".";
    return line + " (" + duration(answered.milliseconds) + ")";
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

void appendJsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

std::string placedAbscissa(const Question& q, Level level, int markerLeft)
{
    // The graduation nearest to A: its left differs from the target's by whole minor steps.
    const int gap = markerLeft - targetLeft(q);
    const int steps = (gap + (gap >= 0 ? 1 : -1) * minorStepPixels / 2) / minorStepPixels;
    const int value = std::max(0, static_cast<int>(q.target) + steps);
    return decimalText(static_cast<std::uint32_t>(value), decimals(level));
}

std::vector<std::string> reportLines(const SeriesReport& report)
{
    std::vector<std::string> lines{
        "Série " + dateAndTime(report.start) + ", durée " + duration(report.milliseconds) + ".",
        std::string(levelInfo(report.level).caption) + ".",
        settingsLine(report.settings),
        "Score : " + std::to_string(report.score) + " sur " + std::to_string(questionsPerSeries) + ".",
    };
    for (int i = 0; i < report.answered; ++i)
        lines.push_back(questionLine(i + 1, report.questions[static_cast<std::size_t>(i)], report.level));
    return lines;
}

std::string scormTimespan(std::int64_t milliseconds)
{
    const std::int64_t centiseconds = std::max<std::int64_t>(milliseconds, 0) / 10;
    std::int64_t hours = centiseconds / 360000;
    std::int64_t rest = centiseconds % 360000;
    if (hours > longestTimespanHours) {
        hours = longestTimespanHours;
        rest = 360000 - 1;
    }
    const std::string hourDigits = std::to_string(hours);
    return std::string(hourDigits.size() < 4 ? 4 - hourDigits.size() : 0, '0') + hourDigits + ":"
           + twoDigits(rest / 6000) + ":" + twoDigits(rest / 100 % 60) + "." + twoDigits(rest % 100);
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

std::string jsonArray(const std::vector<std::string>& texts)
{
    std::string out = "[";
    for (const std::string& text : texts) {
        if (out.size() > 1)
            out += ',';
        appendJsonString(out, text);
    }
    return out + "]";
}

std::string scormJson(const ScormValues& values)
{
    std::string out = "[";
    for (const auto& [element, value] : values) {
        out += out.size() > 1 ? ",[" : "[";
        appendJsonString(out, element);
        out += ',';
        appendJsonString(out, value);
        out += ']';
    }
    return out + "]";
}

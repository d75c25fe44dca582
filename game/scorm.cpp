#include "scorm.h"

#include "percentescape.h"

#include "model/decimaltext.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::int64_t longestTimespanHours = 9999;
// A CMIFeedback holds at most 255 characters; a platform refuses a longer answer whole.
constexpr std::size_t longestResponse = 255;
// Ten answers kept this long, escaped, stay well inside suspend_data's 4096 characters.
constexpr std::size_t longestSuspendedAnswer = 40;
constexpr std::string_view suspendVersion = "v1";
constexpr char suspendField = '|';
constexpr char suspendPart = '.';
constexpr int longestShift = 4;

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

std::vector<std::string_view> split(std::string_view text, char separator, std::size_t most = std::string_view::npos)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < most) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos)
            break;
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

template <class Number>
bool readNumber(std::string_view text, Number& number, Number least, Number most)
{
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc() && end == text.data() + text.size() && number >= least && number <= most;
}

std::optional<Question> readQuestion(std::string_view text)
{
    const std::vector<std::string_view> parts = split(text, suspendPart);
    int placement = 0, shift = 0, firstMajor = 0, target = 0;
    constexpr int largest = 0xFFFF;
    if (parts.size() != 4 || !readNumber(parts[0], placement, 0, 1) || !readNumber(parts[1], shift, 0, longestShift)
        || !readNumber(parts[2], firstMajor, 0, largest) || !readNumber(parts[3], target, 0, largest))
        return std::nullopt;
    return Question{static_cast<std::uint8_t>(placement), static_cast<std::uint8_t>(shift),
                    static_cast<std::uint16_t>(firstMajor), static_cast<std::uint16_t>(target)};
}

std::optional<AnsweredQuestion> readAnswer(std::string_view text, const Question& question)
{
    const std::vector<std::string_view> parts = split(text, suspendPart, 4);
    AnsweredQuestion answered;
    answered.question = question;
    int right = 0;
    constexpr std::int64_t longest = std::int64_t(1) << 48;
    if (parts.size() != 4 || !readNumber(parts[0], right, 0, 1) || !readNumber(parts[1], answered.refusals, 0, 1 << 20)
        || !readNumber(parts[2], answered.milliseconds, std::int64_t(0), longest))
        return std::nullopt;
    answered.right = right == 1;
    const std::string_view escaped = parts[3];
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            answered.answer += escaped[i];
            continue;
        }
        unsigned code = 0;
        const char* hex = escaped.data() + i + 1;
        if (i + 2 >= escaped.size() || std::from_chars(hex, hex + 2, code, 16).ptr != hex + 2)
            return std::nullopt;
        answered.answer += static_cast<char>(code);
        i += 2;
    }
    return answered;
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

int scormPercent(int score)
{
    return score * scormScoreMax / questionsPerSeries;
}

std::string lessonStatus(int percent, std::string_view masteryScore)
{
    if (masteryScore.empty())
        return "completed";
    // The platform's number, a CMIDecimal; anything else counts as no mastery score.
    double mastery = 0;
    char rest = 0;
    if (std::sscanf(std::string(masteryScore).c_str(), "%lf%c", &mastery, &rest) != 1)
        return "completed";
    return percent >= mastery ? "passed" : "failed";
}

ParsedLaunchData parseLaunchData(std::string_view text)
{
    ParsedLaunchData parsed;
    for (const auto& pair : queryPairs(text)) {
        const std::string& name = pair.first;
        const std::string& value = pair.second;
        const auto choice = std::find_if(keptScoreChoices.begin(), keptScoreChoices.end(),
                                         [&](const SettingChoice& c) { return c.value == value; });
        if (name != keptScoreSetting || choice == keptScoreChoices.end()) {
            parsed.error = "Paquetage SCORM\u00a0: « " + name + "=" + value + " » n'est pas accepté\u00a0; valeurs possibles\u00a0: "
                           + std::string(keptScoreSetting) + "=" + std::string(keptScoreChoices[0].value) + " ou "
                           + std::string(keptScoreSetting) + "=" + std::string(keptScoreChoices[1].value) + ".";
            return {KeptScore::last, parsed.error};
        }
        parsed.kept = choice == keptScoreChoices.begin() ? KeptScore::last : KeptScore::best;
    }
    return parsed;
}

std::string suspendData(const SeriesReport& report, const Series& series)
{
    std::string out = std::string(suspendVersion) + suspendField + std::to_string(static_cast<int>(report.level))
                      + suspendField + std::to_string(report.milliseconds);
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const Question& q = series[i];
        out += suspendField + std::to_string(q.placement) + suspendPart + std::to_string(q.shift) + suspendPart
               + std::to_string(q.firstMajor) + suspendPart + std::to_string(q.target);
    }
    for (int i = 0; i < report.answered; ++i) {
        const AnsweredQuestion& answered = report.questions[static_cast<std::size_t>(i)];
        out += suspendField + std::string(answered.right ? "1" : "0") + suspendPart + std::to_string(answered.refusals)
               + suspendPart + std::to_string(answered.milliseconds) + suspendPart
               + percentEscaped(firstCharacters(answered.answer, longestSuspendedAnswer), suspendField);
    }
    return out;
}

std::optional<SuspendedSeries> resumedSeries(std::string_view data)
{
    const std::vector<std::string_view> fields = split(data, suspendField);
    constexpr std::size_t head = 3;
    if (fields.size() < head + questionsPerSeries || fields.size() >= head + 2 * questionsPerSeries
        || fields[0] != suspendVersion)
        return std::nullopt;
    SuspendedSeries suspended;
    int level = 0;
    if (!readNumber(fields[1], level, 1, static_cast<int>(levelInfos.size()))
        || !readNumber(fields[2], suspended.report.milliseconds, std::int64_t(0), std::int64_t(1) << 48))
        return std::nullopt;
    suspended.report.level = static_cast<Level>(level);
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const std::optional<Question> q = readQuestion(fields[head + static_cast<std::size_t>(i) - 1]);
        if (!q)
            return std::nullopt;
        suspended.series[i] = *q;
    }
    for (std::size_t i = head + questionsPerSeries; i < fields.size(); ++i) {
        SeriesReport& report = suspended.report;
        const std::optional<AnsweredQuestion> answered = readAnswer(fields[i], suspended.series[report.answered + 1]);
        if (!answered)
            return std::nullopt;
        report.questions[static_cast<std::size_t>(report.answered++)] = *answered;
        report.score += answered->right ? 1 : 0;
    }
    return suspended;
}

ScormValues interactionValues(const SeriesReport& report, int first)
{
    ScormValues values;
    for (int i = 0; i < report.answered; ++i) {
        const AnsweredQuestion& answered = report.questions[static_cast<std::size_t>(i)];
        const std::string prefix = "cmi.interactions." + std::to_string(first + i) + ".";
        const bool placing = answered.question.isPlacing();
        const std::string right = abscissaText(answered.question, report.level);
        values.insert(values.end(), {
            {prefix + "id", "q" + std::to_string(first + i + 1)},
            {prefix + "type", placing ? "numeric" : "fill-in"},
            {prefix + "correct_responses.0.pattern", placing ? withPoint(right) : right},
            {prefix + "student_response",
             placing ? withPoint(answered.answer) : firstCharacters(answered.answer, longestResponse)},
            {prefix + "result", answered.right ? "correct" : "wrong"},
            {prefix + "latency", scormTimespan(answered.milliseconds)},
        });
    }
    return values;
}

std::string seriesComment(const SeriesReport& report, int first)
{
    std::string line = "Niveau " + std::to_string(static_cast<int>(report.level)) + ", " + std::to_string(report.score)
                       + " sur " + std::to_string(questionsPerSeries) + "\u00a0:";
    for (int i = 0; i < report.answered; ++i) {
        const AnsweredQuestion& answered = report.questions[static_cast<std::size_t>(i)];
        line += std::string(i == 0 ? " q" : "\u00a0; q") + std::to_string(first + i + 1)
                + (answered.question.isPlacing() ? " placer " : " lire ")
                + abscissaText(answered.question, report.level) + (answered.right ? " juste" : " faux");
    }
    return line + ".";
}

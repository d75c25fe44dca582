#include "scormattempt.h"

#include <algorithm>
#include <cstdio>

namespace {

// CMIString4096, on one line.
constexpr std::size_t longestComments = 4096;
constexpr std::string_view commentsSeparator = " ";

bool finalStatus(std::string_view status)
{
    return status == "passed" || status == "failed" || status == "completed";
}

std::optional<int> percentOf(std::string_view raw)
{
    // A CMIDecimal; the browser's C++ library reads no decimals with from_chars.
    double value = 0;
    char rest = 0;
    if (std::sscanf(std::string(raw).c_str(), "%lf%c", &value, &rest) != 1)
        return std::nullopt;
    return std::clamp(static_cast<int>(value), 0, scormScoreMax);
}

// The oldest series' lines go first when the platform's field is full.
std::string trimmedComments(std::string comments)
{
    while (comments.size() > longestComments) {
        const std::size_t next = comments.find(commentsSeparator);
        comments = next == std::string::npos ? std::string() : comments.substr(next + commentsSeparator.size());
    }
    return comments;
}

} // namespace

ScormAttempt::ScormAttempt(const PlatformStart& start)
    : m_mastery(start.masteryScore)
    , m_statusFinal(finalStatus(start.lessonStatus))
    , m_comments(start.comments)
    , m_interactions(std::max(start.interactions, 0))
{
    const ParsedLaunchData launch = parseLaunchData(start.launchData);
    m_kept = launch.kept;
    m_error = launch.error;
    if (m_kept == KeptScore::best)
        m_keptPercent = percentOf(start.scoreRaw);
    if (start.entry == "resume" && !start.reopened)
        m_suspended = resumedSeries(start.suspendData);
}

ScormValues ScormAttempt::seriesProgress(const SeriesReport& report, const Series& series,
                                         std::int64_t sessionMilliseconds)
{
    m_suspended.reset();
    ScormValues values;
    if (!m_statusFinal)
        values.emplace_back("cmi.core.lesson_status", "incomplete");
    // Left now, the session is suspended with the series as it stands.
    values.emplace_back("cmi.core.exit", "suspend");
    values.emplace_back("cmi.suspend_data", suspendData(report, series));
    // So that a session left now counts its time too.
    values.emplace_back("cmi.core.session_time", scormTimespan(sessionMilliseconds));
    return values;
}

ScormValues ScormAttempt::seriesFinished(const SeriesReport& report, std::int64_t sessionMilliseconds)
{
    const int percent = scormPercent(report.score);
    const int kept = m_kept == KeptScore::best && m_keptPercent ? std::max(*m_keptPercent, percent) : percent;
    m_keptPercent = kept;
    m_statusFinal = true;
    const std::string line = seriesComment(report, m_interactions);
    m_comments = trimmedComments(m_comments.empty() ? line : m_comments + std::string(commentsSeparator) + line);
    ScormValues values{
        {"cmi.core.score.raw", std::to_string(kept)},
        {"cmi.core.score.min", "0"},
        {"cmi.core.score.max", std::to_string(scormScoreMax)},
        {"cmi.core.lesson_status", lessonStatus(kept, m_mastery)},
        {"cmi.core.session_time", scormTimespan(sessionMilliseconds)},
        {"cmi.core.exit", ""},
        {"cmi.suspend_data", ""},
        {"cmi.comments", m_comments},
    };
    const ScormValues interactions = interactionValues(report, m_interactions);
    values.insert(values.end(), interactions.begin(), interactions.end());
    m_interactions += report.answered;
    return values;
}

#pragma once

#include "scorm.h"

#include <cstdint>
#include <optional>
#include <string>

// What a learning platform holds when the page opens its session (empty outside one).
struct PlatformStart {
    std::string masteryScore{};   // cmi.student_data.mastery_score, out of 100
    std::string launchData{};     // cmi.launch_data: the package's adlcp:datafromlms
    std::string entry{};          // cmi.core.entry: "resume" after a session left suspended
    std::string suspendData{};    // cmi.suspend_data
    std::string lessonStatus{};   // cmi.core.lesson_status
    std::string scoreRaw{};       // cmi.core.score.raw, the attempt's score so far
    std::string comments{};       // cmi.comments
    int interactions = 0;       // cmi.interactions._count
    // The session was left open by this page's own restart (after "Quitter"): nothing to resume.
    bool reopened = false;
};

// One attempt at the package, as the platform is told of it: "incomplete" from the first
// question, the series in progress kept so that leaving suspends it, and at each series' end
// its interactions after those already recorded and the score the package keeps.
class ScormAttempt {
public:
    explicit ScormAttempt(const PlatformStart& start);

    // The package's launch data refused, in French; empty when it is fine.
    const std::string& error() const { return m_error; }
    // The series the last session left, to go on with.
    const std::optional<SuspendedSeries>& suspended() const { return m_suspended; }

    // A series for the report has started, or has had an answer; the session's time so far.
    ScormValues seriesProgress(const SeriesReport& report, const Series& series, std::int64_t sessionMilliseconds);
    ScormValues seriesFinished(const SeriesReport& report, std::int64_t sessionMilliseconds);

private:
    std::string m_mastery{};
    KeptScore m_kept = KeptScore::last;
    std::string m_error{};
    std::optional<SuspendedSeries> m_suspended;
    bool m_statusFinal = false;
    std::optional<int> m_keptPercent;
    std::string m_comments{};
    int m_interactions = 0;
};

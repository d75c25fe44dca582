#pragma once

#include "seriesreport.h"
#include "settings.h"

#include "model/series.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a SCORM 1.2 learning platform is given of a series.

// SCORM 1.2's time span, HHHH:MM:SS.SS (hours on two digits at least).
std::string scormTimespan(std::int64_t milliseconds);

// Platforms take the raw score as a grade and compare it with a mastery score given out of
// 100: the score is sent as a percentage of the series' questions.
inline constexpr int scormScoreMax = 100;
// The name a package made by the teacher's page is downloaded under.
inline constexpr std::string_view scormPackageFile = "virgolande-scorm12.zip";
int scormPercent(int score);

// "passed" or "failed" against the platform's mastery score (out of 100, as the percentage),
// "completed" when the platform gives none.
std::string lessonStatus(int percent, std::string_view masteryScore);

// Which series' score the platform is given when a pupil plays several in one attempt: the
// package's launch data (adlcp:datafromlms), written as an address query: note=derniere.
enum class KeptScore : std::uint8_t { last, best };
inline constexpr std::string_view keptScoreSetting = "note";
inline constexpr std::array<SettingChoice, 2> keptScoreChoices{{
    {"derniere", "la note de la dernière série"},
    {"meilleure", "la meilleure note des séries"},
}};

struct ParsedLaunchData {
    KeptScore kept = KeptScore::last;
    std::string error;  // the French line that says what the package holds wrong
};
ParsedLaunchData parseLaunchData(std::string_view text);

// Said to the pupil when the platform refuses what the game gives it, or refuses to open.
inline constexpr std::string_view platformRefusal =
    "La plateforme n'enregistre pas ce que vous faites\u00a0: prévenez votre enseignant.";

// A series left before its end, as the platform keeps it (cmi.suspend_data, at most 4096
// characters): its level, its ten questions, the time it took and the answers so far.
struct SuspendedSeries {
    Series series;
    SeriesReport report;  // its level, answers, score and time; no settings, no start
};
std::string suspendData(const SeriesReport& report, const Series& series);
std::optional<SuspendedSeries> resumedSeries(std::string_view data);

using ScormValues = std::vector<std::pair<std::string, std::string>>;

// The interactions of a series, numbered from `first` (ids q<first + 1>...), each with the
// right answer, and the series' line for the platform's comments (what was asked, the
// score out of ten).
ScormValues interactionValues(const SeriesReport& report, int first);
std::string seriesComment(const SeriesReport& report, int first);

#pragma once

#include "clock.h"
#include "settings.h"

#include "model/level.h"
#include "model/series.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One question of a series as the pupil went through it.
struct AnsweredQuestion {
    Question question;
    // The typed text as typed; for a placing, the abscissa of the graduation A was validated on.
    std::string answer;
    int refusals = 0;               // "Valider" refused as not precise enough
    bool right = false;
    std::int64_t milliseconds = 0;  // from the question shown to its answer
};

// What a pupil did in one series, for the teacher: shown, printed or handed to the learning
// platform, never written anywhere by the program. The next series starts a new one.
struct SeriesReport {
    Level level = Level::none;
    Settings settings;
    Moment start;
    std::int64_t milliseconds = 0;  // the whole series, up to its last answer
    int score = 0;
    int answered = 0;               // questions answered so far, 0..10
    std::array<AnsweredQuestion, questionsPerSeries> questions{};

    bool finished() const { return answered == questionsPerSeries; }
};

// The report's title, on screen and on paper, and its window's two buttons.
inline constexpr std::string_view reportTitle = "VIRGOLANDE : le détail de la série";
inline constexpr std::string_view reportPrint = "Imprimer";
inline constexpr std::string_view reportClose = "Fermer";

// The abscissa of the graduation where point A stands, its left at markerLeft, on the
// question's line: what a pupil placed, in the level's decimals.
std::string placedAbscissa(const Question& q, Level level, int markerLeft);

// The report in plain French, one line each: the heading lines, then one per question.
std::vector<std::string> reportLines(const SeriesReport& report);

// SCORM 1.2's time span, HHHH:MM:SS.SS (hours on two digits at least).
std::string scormTimespan(std::int64_t milliseconds);

// "passed" or "failed" against the platform's mastery score (same scale as the score),
// "completed" when the platform gives none.
std::string lessonStatus(int score, std::string_view masteryScore);

using ScormValues = std::vector<std::pair<std::string, std::string>>;

// The data model elements a platform is given at the end of a series, in the order they
// are set: score, status, session time, then one interaction per question.
ScormValues scormValues(const SeriesReport& report, std::string_view masteryScore,
                        std::int64_t sessionMilliseconds);

// Texts as a JSON array of strings.
std::string jsonArray(const std::vector<std::string>& texts);

// The values as a JSON array of [element, value] pairs, for the page's script.
std::string scormJson(const ScormValues& values);

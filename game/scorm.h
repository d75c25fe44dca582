#pragma once

#include "seriesreport.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a SCORM 1.2 learning platform is given of a series.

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

#pragma once

#include "clock.h"
#include "settings.h"

#include "model/level.h"
#include "model/series.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One question of a series as the pupil went through it.
struct AnsweredQuestion {
    Question question;
    // The typed text as typed; for a placing, the abscissa of the graduation A was validated on.
    std::string answer;
    int refusals = 0;               // "Valider" refused as not precise enough
    bool right = false;
    std::int64_t milliseconds = 0;  // from the question shown to its answer

    friend bool operator==(const AnsweredQuestion&, const AnsweredQuestion&) = default;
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

    friend bool operator==(const SeriesReport&, const SeriesReport&) = default;
};

// The abscissa of the graduation where point A stands, its left at markerLeft, on the
// question's line: what a pupil placed, in the level's decimals.
std::string placedAbscissa(const Question& q, Level level, int markerLeft);

#pragma once

#include "model/series.h"

#include <string>
#include <string_view>

// What the learning aids add to the described screens (the teacher's aides=non leaves
// them all out).

// The jar's marks: one per point of a series.
inline constexpr int jarMarks = 10;

// A place in design pixels.
struct DesignRect {
    int left;
    int top;
    int width;
    int height;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool intersects(const DesignRect& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    friend constexpr bool operator==(const DesignRect&, const DesignRect&) = default;
};

// Where every message box opens: below the band of the line (its ticks, point A, the red
// marker, the slider) and the answer box above it, within the design. A box opens at its
// top, centred across it, and is no wider.
inline constexpr DesignRect messagePlace{112, 416, 800, 296};

// Where a teacher's setting that could not be taken is said: between the welcome text and
// the level choice, on one line of the stage's smallest text.
inline constexpr DesignRect refusalPlace{56, 58, 912, 17};
inline constexpr int refusalTextPixels = 14;

// "Question 3 sur 10", of a series of `of` questions.
std::string questionCaption(int index, int of = questionsPerSeries);
// The number beside the jar: "7 / 10".
std::string scoreCaption(int score, int of = questionsPerSeries);

// How a series ended, for its final message.
struct SeriesEnd {
    int score;
    int of = questionsPerSeries;
    QuestionKinds kinds = QuestionKinds::mixed;
    // A practice on the pupil's mistakes is offered next.
    bool practiceOffered = false;
};

// The final message: the described sentence, then, with the aids, a line that depends on
// the score, and for a high one on what the series asked (read, place or both), and the
// practice offered when it is.
std::string finalMessage(const SeriesEnd& end, bool aids);
std::string encouragement(const SeriesEnd& end);

// The help that "?" and F1 open; where the window reads aloud, it says how.
std::string helpMessage(bool readAloud = false);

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

// "Question 3 sur 10".
std::string questionCaption(int index);
// The number beside the jar: "7 / 10".
std::string scoreCaption(int score);

// The final message: the described sentence, then, with the aids, a line that depends on
// the score, and for a high one on what the series asked (read, place or both).
std::string finalMessage(int score, bool aids, QuestionKinds kinds = QuestionKinds::mixed);
std::string encouragement(int score, QuestionKinds kinds);

// The help that "?" and F1 open.
std::string_view helpMessage();

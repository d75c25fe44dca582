#pragma once

#include "level.h"

#include <array>
#include <cstdint>

class RandomSource;

struct Question {
    std::uint8_t placement = 0;    // 1: place A with the slider; 0: read A's abscissa
    std::uint8_t shift = 0;        // minor steps the labelled ticks move right, 0..4
    std::uint16_t firstMajor = 0;  // leftmost labelled tick, in major steps of the level
    std::uint16_t target = 0;      // abscissa of A, in minor steps of the level

    bool isPlacing() const { return placement == 1; }

    friend bool operator==(const Question&, const Question&) = default;
};

// k: where the target stands, in minor steps from the home position of the first
// labelled tick; always in -3..39.
constexpr int targetStep(const Question& q)
{
    return q.target - 10 * q.firstMajor + q.shift;
}

inline constexpr int questionsPerSeries = 10;

// Ten questions, numbered 1..10 as the pupil counts them.
class Series {
public:
    Question& operator[](int index);
    const Question& operator[](int index) const;

    friend bool operator==(const Series&, const Series&) = default;

private:
    std::array<Question, questionsPerSeries> m_questions{};
};

// True when series[i].target differs from the targets of questions 1..j (j < i).
bool isNewValue(const Series& series, int i, int j);

// Which kinds of question a series holds: both, drawn one in two, or one kind only.
enum class QuestionKinds : std::uint8_t { mixed, placing, reading };

// A question's kind, drawn one in two for a mixed series; a series of one kind draws nothing.
std::uint8_t drawPlacement(RandomSource& random, QuestionKinds kinds);

// Draws the question's first major and a target off the major ticks, for its shift.
void drawPosition(Question& q, Level level, RandomSource& random);

// Draws ten questions for level (1..3) with pairwise different targets. A series of one
// kind draws no kind at all, so its shifts and targets follow the same draws as ever.
void makeSeries(Series& series, Level level, RandomSource& random, QuestionKinds kinds = QuestionKinds::mixed);

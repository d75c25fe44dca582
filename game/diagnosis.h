#pragma once

#include "writtennumber.h"

#include "model/level.h"
#include "model/series.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The faulty ideas a wrong answer may show, decided from the question and the answer alone.
enum class Idea : std::uint8_t {
    comma,                // the comma left out ("47" for 4,7), or a point or a space for it
    decimalZero,          // a zero left out of the decimal part or added to it (4,7 or 4,007 for 4,07)
    wholeNumberDecimals,  // the decimal part counted as a whole number: after 4,9 comes 4,10
    wrongStep,            // a graduation taken as ten times, or a tenth of, its step
    mirror,               // the right count, on the wrong side of the labelled graduation
    wrongLabel,           // the right count from another labelled graduation (a major step off)
    marksNotGaps,         // the marks counted instead of the gaps between them: one graduation off
};
inline constexpr int ideaCount = 7;

// Several ideas when one answer fits them equally ("4,7" for 4,07 counted from 4 is both a
// zero left out and graduations taken as tenths).
class IdeaSet {
public:
    constexpr IdeaSet() = default;
    constexpr IdeaSet(std::initializer_list<Idea> ideas)
    {
        for (const Idea idea : ideas)
            add(idea);
    }

    constexpr void add(Idea idea) { m_bits = static_cast<std::uint8_t>(m_bits | bit(idea)); }
    constexpr bool has(Idea idea) const { return (m_bits & bit(idea)) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    friend bool operator==(const IdeaSet&, const IdeaSet&) = default;

private:
    static constexpr std::uint8_t bit(Idea idea) { return static_cast<std::uint8_t>(1u << static_cast<int>(idea)); }
    std::uint8_t m_bits = 0;
};

// The labelled tick nearest to the target, which a pupil counts from: `steps` minor steps
// from it to the target (negative when the target is on its left).
struct Reference {
    int label = 0;   // in minor steps of the level
    int steps = 0;
};
Reference nearestLabel(const Question& q);

// What is known of a wrong answer: the ideas that fit, and for a reading how it is written.
struct Diagnosis {
    IdeaSet ideas;
    // A reading's text read as a number; none for a placing, or for a text that is no number.
    std::optional<WrittenNumber> written;
    // The answer's value in tenths of the level's minor step (4,07 at level 2 is 4070), the
    // sign left aside; none when it is no number or does not fit there.
    std::optional<std::int64_t> tenths;
    Reference reference;
};

// A reading, from the typed text; a placing, from the graduation point A was validated on
// (in minor steps). A right answer gets no idea.
Diagnosis diagnoseReading(const Question& q, Level level, std::string_view typed);
Diagnosis diagnosePlacing(const Question& q, int placed);

// From an answer as a series' report keeps it: the typed text, or for a placing the
// abscissa of the graduation A was validated on.
Diagnosis diagnoseAnswer(const Question& q, Level level, std::string_view answer);

// Where a reading's answer falls on the question's line, for a marker beside the right one:
// the left such a marker has (as targetLeft gives it for the right value), to a tenth of a
// graduation. None for a right answer, a text that is no number, a number with the sign -,
// or one beyond the line's drawn graduations.
std::optional<int> answerLeft(const Diagnosis& d, const Question& q);

// How often each idea showed in a series.
struct IdeaCounts {
    std::array<int, ideaCount> counts{};

    void add(const IdeaSet& ideas);
    int of(Idea idea) const { return counts[static_cast<std::size_t>(idea)]; }
    bool empty() const;
    // The ideas that showed, the most frequent first, as frequent ones in the order of Idea.
    std::vector<Idea> mostFrequentFirst() const;

    friend bool operator==(const IdeaCounts&, const IdeaCounts&) = default;
};

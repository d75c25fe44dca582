#pragma once

#include "game/diagnosis.h"
#include "model/decimaltext.h"
#include "model/random.h"
#include "model/series.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

// Simulated pupils, each holding one faulty habit: they answer by it wherever it gives an
// answer other than the right one that they can give (a value above 0, a graduation on the
// line), and right elsewhere. A noisy one makes one answer in five at random instead.
// Written from the habits themselves, apart from the diagnosis that must recognise them.
enum class Habit : std::uint8_t {
    right,          // always right
    commaLeftOut,   // "47" for 4,7
    commaReplaced,  // "4.7" or "4 7"
    zeroLeftOut,    // "4,7" for 4,07
    zeroAdded,      // "4,07" for 4,7, "4,007" for 4,07
    wholeNumber,    // counts on from the first labelled tick's whole number: "4,12" for 5,2
    wrongStep,      // reads each graduation as the labels' step; places as a tenth of a graduation
    wrongLabel,     // the right count, from the labelled tick next to the nearest one
    marks,          // counts the nearest labelled tick's own mark
    mirror,         // the right count from the nearest labelled tick, on its other side
};

inline constexpr Habit habits[] = {Habit::commaLeftOut, Habit::commaReplaced, Habit::zeroLeftOut, Habit::zeroAdded,
                                   Habit::wholeNumber,  Habit::wrongStep,     Habit::wrongLabel,  Habit::marks,
                                   Habit::mirror};

inline const char* habitName(Habit habit)
{
    static const char* const names[] = {"right",       "comma left out", "comma replaced", "zero left out", "zero added",
                                        "whole number", "wrong step",    "wrong label",    "marks",         "mirror"};
    return names[static_cast<int>(habit)];
}

// The idea the diagnosis must name for the habit.
inline Idea ideaOf(Habit habit)
{
    switch (habit) {
    case Habit::commaLeftOut:
    case Habit::commaReplaced: return Idea::comma;
    case Habit::zeroLeftOut:
    case Habit::zeroAdded: return Idea::decimalZero;
    case Habit::wholeNumber: return Idea::wholeNumberDecimals;
    case Habit::wrongStep: return Idea::wrongStep;
    case Habit::wrongLabel: return Idea::wrongLabel;
    case Habit::marks: return Idea::marksNotGaps;
    default: return Idea::mirror;
    }
}

struct PupilAnswer {
    // A reading's typed text; a placing's graduation abscissa, as a report keeps it.
    std::string text;
    int placed = 0;        // a placing's graduation, in minor steps
    bool byHabit = false;  // made by the habit, not at random
};

class Pupil {
public:
    Pupil(Habit habit, bool noisy, std::uint32_t seed)
        : m_habit(habit)
        , m_noisy(noisy)
        , m_random(seed)
    {
    }

    Habit habit() const { return m_habit; }

    // The answer the habit gives where it differs from the right one, else none.
    std::optional<PupilAnswer> habitAnswer(const Question& q, Level level)
    {
        const int target = q.target;
        const int d = decimals(level);
        const std::string right = abscissaText(q, level);
        const std::string whole = right.substr(0, right.find(','));
        const std::string fraction = right.substr(right.find(',') + 1);
        // The nearest labelled tick, the left one of two as near.
        int label = 10 * q.firstMajor;
        for (int a = 1; a < 4; ++a) {
            const int other = 10 * (q.firstMajor + a);
            if (std::abs(target - other) < std::abs(target - label))
                label = other;
        }
        const int steps = target - label;
        const int away = steps > 0 ? 1 : -1;
        if (q.isPlacing()) {
            switch (m_habit) {
            case Habit::wrongStep: return placed(q, level, label + 10 * steps);
            case Habit::wrongLabel: return eitherWay(q, level, 10);
            case Habit::marks: return placed(q, level, target - away);
            case Habit::mirror: return placed(q, level, label - steps);
            default: return std::nullopt;
            }
        }
        switch (m_habit) {
        case Habit::commaLeftOut: return typed(whole + fraction);
        case Habit::commaReplaced: return typed(whole + (m_random.below(2) == 0 ? "." : " ") + fraction);
        case Habit::zeroLeftOut:
            if (fraction[0] != '0')
                return std::nullopt;
            return typed(whole + "," + fraction.substr(fraction.find_first_not_of('0')));
        case Habit::zeroAdded: return typed(whole + ",0" + fraction);
        case Habit::wholeNumber: {
            int unit = 1;
            for (int i = 0; i < d; ++i)
                unit *= 10;
            const int from = 10 * q.firstMajor / unit;
            if (target - from * unit < unit)
                return std::nullopt;
            return typed(std::to_string(from) + "," + std::to_string(target - from * unit));
        }
        case Habit::wrongStep: return read(q, level, label + 10 * steps);
        case Habit::wrongLabel: return eitherWay(q, level, 10);
        case Habit::marks: return read(q, level, target + away);
        case Habit::mirror: return read(q, level, label - steps);
        default: return std::nullopt;
        }
    }

    // The pupil's answer: at random one time in five when noisy, else the habit's, else right.
    PupilAnswer answer(const Question& q, Level level)
    {
        if (m_noisy && m_random.below(5) == 0) {
            const int offset = static_cast<int>(m_random.below(31)) - 15;
            PupilAnswer random = given(level, q.target + offset);
            if (random.placed <= 0)
                random = given(level, q.target);
            random.byHabit = false;
            return random;
        }
        if (m_habit != Habit::right) {
            if (std::optional<PupilAnswer> made = habitAnswer(q, level))
                return *made;
        }
        return given(level, q.target);
    }

private:
    // A value read or placed, written the shortest way.
    static PupilAnswer given(Level level, int value)
    {
        return {decimalText(static_cast<std::uint32_t>(std::max(value, 0)), decimals(level)), value, false};
    }

    static std::optional<PupilAnswer> typed(std::string text) { return PupilAnswer{std::move(text), 0, true}; }

    static std::optional<PupilAnswer> read(const Question& q, Level level, int value)
    {
        if (value <= 0 || value == q.target)
            return std::nullopt;
        return typed(decimalText(static_cast<std::uint32_t>(value), decimals(level)));
    }

    // Graduations -1..44 of the line: A can be validated on the line's ends too.
    static std::optional<PupilAnswer> placed(const Question& q, Level level, int value)
    {
        const int home = q.target - targetStep(q);
        if (value < home - 5 || value > home + 40 || value == q.target)
            return std::nullopt;
        PupilAnswer made = given(level, value);
        made.byHabit = true;
        return made;
    }

    std::optional<PupilAnswer> eitherWay(const Question& q, Level level, int by)
    {
        const int way = m_random.below(2) == 0 ? 1 : -1;
        for (const int sign : {way, -way}) {
            std::optional<PupilAnswer> made =
                q.isPlacing() ? placed(q, level, q.target + sign * by) : read(q, level, q.target + sign * by);
            if (made)
                return made;
        }
        return std::nullopt;
    }

    Habit m_habit;
    bool m_noisy;
    RandomEngine m_random;
};

#pragma once

#include "model/random.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

// A random source that replays a fixed script of draws and records the range of every
// draw it is asked for, so a test can both steer its caller and check what was asked.
// Running out of script, or a scripted draw outside the range asked, throws: either
// means the caller and the script disagree, and inventing draws could loop forever.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::uint16_t> draws)
        : m_draws(std::move(draws))
    {
    }

    void seedRandom() override { ++m_seedings; }

    std::uint16_t below(std::uint16_t range) override
    {
        m_ranges.push_back(range);
        if (m_next == m_draws.size())
            throw std::out_of_range("scripted random source: no draw left");
        const std::uint16_t draw = m_draws[m_next++];
        if (draw >= range)
            throw std::logic_error("scripted random source: draw outside the range asked");
        return draw;
    }

    // The ranges asked for so far, in order.
    const std::vector<std::uint16_t>& ranges() const { return m_ranges; }

    std::size_t drawsLeft() const { return m_draws.size() - m_next; }

    int seedings() const { return m_seedings; }

private:
    std::vector<std::uint16_t> m_draws;
    std::size_t m_next = 0;
    std::vector<std::uint16_t> m_ranges;
    int m_seedings = 0;
};

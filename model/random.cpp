#include "random.h"

#include <cassert>
#include <chrono>

RandomEngine::RandomEngine(std::uint32_t seed)
    : m_engine(seed)
{
}

void RandomEngine::seed(std::uint32_t value)
{
    m_engine.seed(value);
}

void RandomEngine::seedRandom()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

std::uint16_t RandomEngine::below(std::uint16_t range)
{
    assert(range >= 1);
    // Reject the top partial block of 2^32 so every residue is equally likely.
    const std::uint32_t span = range;
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % span + 1) % span;
    std::uint32_t draw;
    do {
        draw = m_engine();
    } while (draw > limit);
    return static_cast<std::uint16_t>(draw % span);
}

std::uint16_t randomFrom(RandomSource& random, std::uint16_t range, std::uint8_t base)
{
    return static_cast<std::uint16_t>(base + random.below(range));
}

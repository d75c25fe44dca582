#pragma once

#include "model/random.h"
#include "model/series.h"

#include <cstdint>
#include <functional>

// The first seed whose series at this level satisfies the wish, so that a test can ask
// for, say, "a Placing question first" and still be deterministic.
inline std::uint32_t seedWhere(Level level, const std::function<bool(const Series&)>& wish)
{
    for (std::uint32_t seed = 1;; ++seed) {
        RandomEngine engine(seed);
        Series series;
        makeSeries(series, level, engine);
        if (wish(series))
            return seed;
    }
}

// The program's engine, except that "seeding from the clock" picks a fixed seed, so the
// window draws the same series on every run.
class FixedSeedRandom final : public RandomEngine {
public:
    explicit FixedSeedRandom(std::uint32_t seed)
        : RandomEngine(seed)
        , m_seed(seed)
    {
    }

    void seedRandom() override { seed(m_seed); }

private:
    std::uint32_t m_seed;
};

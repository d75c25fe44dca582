#pragma once

#include <cstdint>
#include <random>

// Where a series gets its chance from; the program uses a clock-seeded engine,
// tests a fixed seed or a script of draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Called once when the window is created.
    virtual void seedRandom() = 0;

    // A uniform draw in 0..range - 1; range is at least 1.
    virtual std::uint16_t below(std::uint16_t range) = 0;
};

// Mersenne Twister with our own unbiased reduction, so that a seed gives the same
// series with every standard library.
class RandomEngine : public RandomSource {
public:
    explicit RandomEngine(std::uint32_t seed = std::mt19937::default_seed);

    void seed(std::uint32_t value);
    void seedRandom() override;
    std::uint16_t below(std::uint16_t range) override;

private:
    std::mt19937 m_engine;
};

// base + a uniform draw in 0..range - 1, in 16-bit arithmetic.
std::uint16_t randomFrom(RandomSource& random, std::uint16_t range, std::uint8_t base);

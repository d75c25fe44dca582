#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The graduation the pupil chose; fixed for a whole series.
enum class Level : std::uint8_t {
    none = 0,        // nothing chosen yet
    tenths = 1,
    hundredths = 2,
    thousandths = 3,
};

struct LevelInfo {
    std::string_view caption;       // text of the level's radio button
    std::uint16_t majorRange;       // firstMajor is drawn in 1..majorRange
    std::uint16_t abscissaDivisor;  // abscissa = target / abscissaDivisor
    std::uint16_t labelDivisor;     // tick value = major count / labelDivisor
};

inline constexpr std::array<LevelInfo, 3> levelInfos{{
    {"Niveau 1 : graduation en dixièmes", 15, 10, 1},
    {"Niveau 2 : graduation en centièmes", 150, 100, 10},
    {"Niveau 3 : graduation en millièmes", 1500, 1000, 100},
}};

// Valid for the three real levels only.
constexpr const LevelInfo& levelInfo(Level level)
{
    return levelInfos[static_cast<std::size_t>(level) - 1];
}

// Decimals of an abscissa at this level: 1, 2 or 3; a tick label has one fewer.
constexpr int decimals(Level level)
{
    return static_cast<int>(level);
}

#pragma once

#include "model/level.h"
#include "model/series.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The line under a wrong reading that says what differs from the expected abscissa,
// `expected` minor steps of the level: how the writing differs when the value is right,
// else too big or too small by how many graduations, else that the text is no number.
// The judging itself stays readingIsRight's: a value written another way is still wrong.
std::string readingExplanation(std::string_view typed, std::uint32_t expected, Level level);

// The line under a wrong placing: how many graduations A stands from the target, and on
// which side. Point A's left is within a pixel of a graduation, or the placing was refused.
std::string placingExplanation(int markerLeft, const Question& q);

// What the correction of a reading recalls of the pupil's answer: its first bytes only when
// it is longer than this.
inline constexpr std::size_t longestTypedShown = 24;
std::string typedCaption(std::string_view typed);

#pragma once

#include "writtennumber.h"

#include "model/level.h"
#include "model/series.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The line under a wrong reading that says what differs from the expected abscissa,
// `expected` minor steps of the level: how the writing differs when the value is right,
// else too big or too small by how many graduations (and how the writing differs besides),
// else that the text is no number. The judging itself stays readingIsRight's: a value
// written another way is still wrong.
std::string readingExplanation(std::string_view typed, std::uint32_t expected, Level level);

// The line under a wrong placing: how many graduations A stands from the target, and on
// which side. Point A's left is within a pixel of a graduation, or the placing was refused.
std::string placingExplanation(int markerLeft, const Question& q);

// The same lines naming the faulty idea the answer shows, when it shows one (see
// diagnosis.h): "4,7, c'est 7 dixièmes ; 4,07, c'est 0 dixième et 7 centièmes.".
// Any other wrong answer gets the line above.
std::string explainReading(std::string_view typed, const Question& q, Level level);
std::string explainPlacing(int markerLeft, const Question& q, Level level);

// What a number's writing has that the shortest form has not, the sign '-' aside: "un point
// au lieu de la virgule", "un espace en trop au début"...
std::vector<std::string> writingDifferences(const WrittenNumber& number);

// Every line above keeps to this many characters, so that it fits the explanation's width
// in the design's font (the tests measure them).
inline constexpr std::size_t longestExplanation = 120;

// What the correction of a reading recalls of the pupil's answer: its first bytes only when
// it is longer than this. Spaces show as a mark, explained after the text.
inline constexpr std::size_t longestTypedShown = 24;
std::string typedCaption(std::string_view typed);
// How many bytes of the typed text the caption recalls.
std::size_t typedShownLength(std::string_view typed);

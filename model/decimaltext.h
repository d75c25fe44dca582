#pragma once

#include "level.h"
#include "series.h"

#include <cstdint>
#include <string>
#include <string_view>

// n / 10^d written the French way, shortest form: "0,3", "12,1", "18".
std::string decimalText(std::uint32_t n, int d);

// The abscissa of the question's point A, as the pupil must read it.
std::string abscissaText(const Question& q, Level level);

// The caption of labelled tick a (1..4).
std::string tickLabel(const Question& q, Level level, int a);

// A reading is right only when it is exactly the expected text: nothing is trimmed
// or converted.
bool readingIsRight(std::string_view typed, const Question& q, Level level);

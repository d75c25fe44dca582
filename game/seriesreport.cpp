#include "seriesreport.h"

#include "model/decimaltext.h"
#include "model/geometry.h"

#include <algorithm>

std::string placedAbscissa(const Question& q, Level level, int markerLeft)
{
    // The graduation nearest to A: its left differs from the target's by whole minor steps.
    const int gap = markerLeft - targetLeft(q);
    const int steps = (gap + (gap >= 0 ? 1 : -1) * minorStepPixels / 2) / minorStepPixels;
    const int value = std::max(0, static_cast<int>(q.target) + steps);
    return decimalText(static_cast<std::uint32_t>(value), decimals(level));
}

#pragma once

#include "series.h"

// Pixel geometry of the number line, in the window's client coordinates (a control's
// left edge). The artwork is drawn to these numbers.

inline constexpr int minorStepPixels = 20;
inline constexpr int majorStepPixels = 10 * minorStepPixels;

inline constexpr int lineLeft = 72;          // left of the line picture
inline constexpr int lineWidth = 900;
inline constexpr int lineHeight = 20;
inline constexpr int graduationCount = 44;   // drawn at line columns 20, 40, ..., 880

inline constexpr int tickBase = 171;         // first labelled tick when shift is 0
inline constexpr int markerBase = 162;       // point A when k is 0
inline constexpr int sliderOffset = 62;      // point A's left = slider position + 62
inline constexpr int sliderMaximum = 900;    // one slider position per pixel

// x of graduation j (0..43).
constexpr int graduationX(int j)
{
    return lineLeft + minorStepPixels * (j + 1);
}

// Left of tick image a (1..4) and of its label.
constexpr int graduationLeft(int a, int shift)
{
    return tickBase + majorStepPixels * (a - 1) + minorStepPixels * shift;
}

// Left of a marker standing on the question's target.
constexpr int targetLeft(const Question& q)
{
    return markerBase + minorStepPixels * targetStep(q);
}

constexpr int markerLeftForPosition(int position)
{
    return position + sliderOffset;
}

inline constexpr double markerCrossCentre = 9.5;   // right of a marker's left

// The slider position that brings A's cross (centred at position + 71.5) nearest to a
// pointer at x, in client pixels, possibly fractional; 0..900. Of two equally near
// positions the left one, so that a press on a graduation or a pixel either side of it
// leaves A on that graduation.
constexpr int positionUnderPointer(double x)
{
    const double halfDown = x - (sliderOffset + markerCrossCentre) - 0.5;
    if (halfDown <= 0)
        return 0;
    if (halfDown >= sliderMaximum)
        return sliderMaximum;
    const int position = static_cast<int>(halfDown);
    return position < halfDown ? position + 1 : position;
}

// Point A counts as on a graduation within one pixel of it.
constexpr bool onGraduation(int position)
{
    const int rest = position % minorStepPixels;
    return rest == 0 || rest == 1 || rest == minorStepPixels - 1;
}

// The pixel part of a right placement: A's left within one pixel of the target's.
constexpr bool placementIsRight(int markerLeft, const Question& q)
{
    const int gap = markerLeft - targetLeft(q);
    return gap >= -1 && gap <= 1;
}

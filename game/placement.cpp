#include "placement.h"

#include "controltable.h"

#include "model/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

int clampPosition(int position)
{
    return std::clamp(position, 0, sliderMaximum);
}

// Nearest whole number, ties to the left: the same rule as a press on the line.
int nearest(double value)
{
    return static_cast<int>(std::ceil(value - 0.5));
}

// The graduation A stands on, or the last one it has passed going right: positions one
// pixel either side of a graduation count as on it, as the precision disc says.
int graduationAtOrLeft(int position)
{
    return (position + 1) / minorStepPixels;
}

int graduationAtOrRight(int position)
{
    return (position - 1 + minorStepPixels - 1) / minorStepPixels;
}

// The slider positions of the four labelled graduations: a labelled tick's bar stands on
// the graduation one pixel right of its left edge.
std::array<int, 4> labelledPositions(int shift)
{
    std::array<int, 4> positions{};
    for (int a = 1; a <= 4; ++a)
        positions[static_cast<std::size_t>(a - 1)] = positionUnderPointer(graduationLeft(a, shift) + 1);
    return positions;
}

bool within(double x, double y, double left, double top, double width, double height)
{
    return x >= left && x < left + width && y >= top && y < top + height;
}

} // namespace

int nextGraduation(int position)
{
    return clampPosition(minorStepPixels * (graduationAtOrLeft(position) + 1));
}

int previousGraduation(int position)
{
    return clampPosition(minorStepPixels * (graduationAtOrRight(position) - 1));
}

// Past the last labelled graduation, the end of the line.
int nextLabelledGraduation(int position, int shift)
{
    const int standing = minorStepPixels * graduationAtOrLeft(position);
    for (int labelled : labelledPositions(shift)) {
        if (labelled > standing)
            return labelled;
    }
    return sliderMaximum;
}

int previousLabelledGraduation(int position, int shift)
{
    const int standing = minorStepPixels * graduationAtOrRight(position);
    const std::array<int, 4> labelled = labelledPositions(shift);
    for (auto it = labelled.rbegin(); it != labelled.rend(); ++it) {
        if (*it < standing)
            return *it;
    }
    return 0;
}

std::optional<int> graduationWithinReach(int position)
{
    // A's cross stands half a pixel left of the graduation when the position is a multiple of a step.
    const double cross = position + sliderOffset + markerCrossCentre;
    const int graduation = nearest((cross - lineLeft) / minorStepPixels);
    const double x = lineLeft + minorStepPixels * graduation;
    if (std::abs(cross - x) > fingerReach)
        return std::nullopt;
    return clampPosition(minorStepPixels * graduation);
}

// What lies under a design point, topmost first: the markers over the line, the slider's
// strip under them; the labelled ticks belong to the line they stand on. A marker and the
// line smaller than a finger's least target are taken on that target, about their centre.
Placement::Region Placement::regionAt(double x, double y, const HandContext& game) const
{
    if (!game.sliderShown)
        return Region::none;
    const auto takes = [&](Control control, int left) {
        const ControlRow& row = controlRow(control);
        const double wider = std::max(0.0, m_leastTarget - row.width) / 2;
        const double higher = std::max(0.0, m_leastTarget - row.height) / 2;
        return within(x, y, left - wider, row.top - higher, row.width + 2 * wider, row.height + 2 * higher);
    };
    if (game.correctionLeft && takes(Control::pt2, *game.correctionLeft))
        return Region::correction;
    if (takes(Control::pt, game.pointLeft))
        return Region::point;
    if (takes(Control::dg, controlRow(Control::dg).left))
        return Region::line;
    const ControlRow& slider = controlRow(Control::potard);
    const double below = std::max<double>(stripBelow, m_leastTarget - stripAbove - slider.height);
    if (!within(x, y, slider.left, slider.top - stripAbove, slider.width, stripAbove + slider.height + below))
        return Region::none;
    const double column = x - slider.left - game.position;
    return column >= -thumbHalfWidth && column < thumbHalfWidth ? Region::thumb : Region::strip;
}

HandMove Placement::press(const Pointer& pointer, const HandContext& game)
{
    if (m_drag) {
        // A mouse drag whose release went elsewhere (to another window, say) ends at the next
        // press; another finger while one drags is kept from everything else.
        if (m_drag->pointer.kind != PointerKind::mouse || pointer.kind != PointerKind::mouse)
            return {true, std::nullopt};
        m_drag.reset();
    }
    HandMove result{true, std::nullopt};
    Grip grip = Grip::follow;
    switch (regionAt(pointer.x, pointer.y, game)) {
    case Region::none:
    case Region::correction:
        return {};
    case Region::point:
        if (!game.aMovable)
            return {};
        grip = Grip::point;
        break;
    case Region::line:
        if (!game.aMovable)
            return {};
        result.position = positionUnderPointer(pointer.x);
        break;
    case Region::strip:
        result.position = positionUnderPointer(pointer.x);
        break;
    case Region::thumb:
        break;
    }
    m_drag = Drag{pointer, pointer.x, result.position.value_or(game.position), grip, false, game.question, game.phase};
    return result;
}

bool Placement::sameGesture(const Pointer& pointer) const
{
    return m_drag && m_drag->pointer.kind == pointer.kind && m_drag->pointer.id == pointer.id;
}

// A gesture never moves A in another question, nor once it no longer shows.
bool Placement::stillInPlace(const HandContext& game) const
{
    return game.question == m_drag->question && game.phase == m_drag->phase && game.sliderShown;
}

HandMove Placement::move(const Pointer& pointer, const HandContext& game)
{
    if (!sameGesture(pointer))
        return {};
    if (!stillInPlace(game)) {
        m_drag.reset();
        return {true, std::nullopt};
    }
    const double moved = pointer.x - m_drag->anchorX;
    if (m_drag->grip == Grip::point && !m_drag->moved) {
        if (std::hypot(moved, pointer.y - m_drag->pointer.y) < m_dragDistance)
            return {true, std::nullopt};
        m_drag->moved = true;
    }
    return {true, clampPosition(m_drag->anchorPosition + nearest(moved))};
}

HandMove Placement::release(const Pointer& pointer, const HandContext& game)
{
    if (!sameGesture(pointer))
        return {};
    HandMove result{true, std::nullopt};
    if (stillInPlace(game)) {
        int position = game.position;
        // A click on A, not a drag: its cross goes where it was clicked.
        if (m_drag->grip == Grip::point && !m_drag->moved)
            position = positionUnderPointer(m_drag->anchorX);
        if (pointer.kind != PointerKind::mouse)
            position = graduationWithinReach(position).value_or(position);
        if (position != game.position)
            result.position = position;
    }
    m_drag.reset();
    return result;
}

HandMove Placement::key(Key key, bool control, const HandContext& game) const
{
    if (!game.sliderShown)
        return {};
    const int now = game.position;
    int to = now;
    switch (key) {
    case Key::left:
    case Key::down:
        to = control ? previousGraduation(now) : now - singleStep;
        break;
    case Key::right:
    case Key::up:
        to = control ? nextGraduation(now) : now + singleStep;
        break;
    case Key::pageDown:
        to = control ? previousLabelledGraduation(now, game.shift) : now - pageStep;
        break;
    case Key::pageUp:
        to = control ? nextLabelledGraduation(now, game.shift) : now + pageStep;
        break;
    case Key::home:
        to = 0;
        break;
    case Key::end:
        to = sliderMaximum;
        break;
    case Key::help:
    case Key::keypadDecimal:
    case Key::listen:
        return {};
    }
    return {true, clampPosition(to)};
}

HandMove Placement::wheel(double x, double y, int notches, const HandContext& game) const
{
    const Region region = regionAt(x, y, game);
    if (region != Region::thumb && region != Region::strip)
        return {};
    return {true, clampPosition(game.position + notches * pageStep)};
}

Cursor Placement::cursorAt(double x, double y, const HandContext& game) const
{
    const Region region = regionAt(x, y, game);
    return game.aMovable && (region == Region::point || region == Region::line) ? Cursor::horizontalMove
                                                                                 : Cursor::arrow;
}

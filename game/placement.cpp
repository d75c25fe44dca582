#include "placement.h"

#include "controltable.h"
#include "viewinterface.h"

#include "model/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// What a page key moves A by.
constexpr int pageStep = 2;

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

Placement::Placement(const GameController& game, ViewInterface& view)
    : m_game(game)
    , m_view(view)
{
}

bool Placement::aMovable() const
{
    const GameState& state = m_game.state();
    return state.phase == Phase::asking && !state.messageOpen && m_game.currentQuestion().isPlacing();
}

bool Placement::sliderShown() const
{
    const GameState& state = m_game.state();
    return (state.phase == Phase::asking || state.phase == Phase::correcting) && !state.messageOpen
           && m_game.currentQuestion().isPlacing();
}

// What lies under a design point, topmost first: the markers over the line, the slider's
// strip under them; the labelled ticks belong to the line they stand on. A marker and the
// line smaller than a finger's least target are taken on that target, about their centre.
Placement::Region Placement::regionAt(double x, double y) const
{
    if (!sliderShown())
        return Region::none;
    const auto box = [&](Control control, int left) {
        const ControlRow& row = controlRow(control);
        const double wider = std::max(0.0, m_leastTarget - row.width) / 2;
        const double higher = std::max(0.0, m_leastTarget - row.height) / 2;
        return within(x, y, left - wider, row.top - higher, row.width + 2 * wider, row.height + 2 * higher);
    };
    if (m_game.state().phase == Phase::correcting && box(Control::pt2, targetLeft(m_game.currentQuestion())))
        return Region::correction;
    if (box(Control::pt, m_view.left(Control::pt)))
        return Region::point;
    if (box(Control::dg, controlRow(Control::dg).left))
        return Region::line;
    const ControlRow& slider = controlRow(Control::potard);
    const double below = std::max<double>(stripBelow, m_leastTarget - stripAbove - slider.height);
    if (!within(x, y, slider.left, slider.top - stripAbove, slider.width, stripAbove + slider.height + below))
        return Region::none;
    const double column = x - slider.left - position();
    return column >= -thumbHalfWidth && column < thumbHalfWidth ? Region::thumb : Region::strip;
}

int Placement::position() const
{
    return m_view.position(Control::potard);
}

void Placement::moveTo(int position)
{
    m_view.setPosition(Control::potard, clampPosition(position));
}

bool Placement::press(const Pointer& pointer)
{
    if (m_drag) {
        // A mouse drag whose release went elsewhere (to another window, say) ends at the next
        // press; another finger while one drags is kept from everything else.
        if (m_drag->pointer.kind != PointerKind::mouse || pointer.kind != PointerKind::mouse)
            return true;
        m_drag.reset();
    }
    const Region region = regionAt(pointer.x, pointer.y);
    Grip grip = Grip::follow;
    switch (region) {
    case Region::none:
    case Region::correction:
        return false;
    case Region::point:
        if (!aMovable())
            return false;
        grip = Grip::point;
        break;
    case Region::line:
        if (!aMovable())
            return false;
        moveTo(positionUnderPointer(pointer.x));
        break;
    case Region::strip:
        moveTo(positionUnderPointer(pointer.x));
        break;
    case Region::thumb:
        break;
    }
    const GameState& state = m_game.state();
    m_drag = Drag{pointer, pointer.x, position(), grip, false, state.questionIndex, state.phase};
    // The keyboard follows, so that the arrows then nudge A.
    m_view.giveFocus(Control::potard);
    return true;
}

bool Placement::sameGesture(const Pointer& pointer) const
{
    return m_drag && m_drag->pointer.kind == pointer.kind && m_drag->pointer.id == pointer.id;
}

// A gesture never moves A in another question, nor once a message has opened.
bool Placement::stillInPlace() const
{
    const GameState& state = m_game.state();
    return state.questionIndex == m_drag->question && state.phase == m_drag->phase && sliderShown();
}

bool Placement::move(const Pointer& pointer)
{
    if (!sameGesture(pointer))
        return false;
    if (!stillInPlace()) {
        m_drag.reset();
        return true;
    }
    const double moved = pointer.x - m_drag->anchorX;
    if (m_drag->grip == Grip::point && !m_drag->moved) {
        if (std::hypot(moved, pointer.y - m_drag->pointer.y) < m_dragDistance)
            return true;
        m_drag->moved = true;
    }
    moveTo(m_drag->anchorPosition + nearest(moved));
    return true;
}

bool Placement::release(const Pointer& pointer)
{
    if (!sameGesture(pointer))
        return false;
    if (stillInPlace()) {
        // A click on A, not a drag: its cross goes where it was clicked.
        if (m_drag->grip == Grip::point && !m_drag->moved)
            moveTo(positionUnderPointer(m_drag->anchorX));
        if (pointer.kind != PointerKind::mouse) {
            if (const std::optional<int> graduation = graduationWithinReach(position()))
                moveTo(*graduation);
        }
    }
    m_drag.reset();
    return true;
}

void Placement::cancel()
{
    m_drag.reset();
}

bool Placement::key(SliderKey key, bool control)
{
    if (!sliderShown())
        return false;
    const int now = position();
    const int shift = m_game.currentQuestion().shift;
    switch (key) {
    case SliderKey::left:
    case SliderKey::down:
        moveTo(control ? previousGraduation(now) : now - 1);
        break;
    case SliderKey::right:
    case SliderKey::up:
        moveTo(control ? nextGraduation(now) : now + 1);
        break;
    case SliderKey::pageDown:
        moveTo(control ? previousLabelledGraduation(now, shift) : now - pageStep);
        break;
    case SliderKey::pageUp:
        moveTo(control ? nextLabelledGraduation(now, shift) : now + pageStep);
        break;
    case SliderKey::home:
        moveTo(0);
        break;
    case SliderKey::end:
        moveTo(sliderMaximum);
        break;
    }
    return true;
}

bool Placement::wheel(double x, double y, int notches)
{
    const Region region = regionAt(x, y);
    if (region != Region::thumb && region != Region::strip)
        return false;
    moveTo(position() + notches * pageStep);
    return true;
}

Cursor Placement::cursorAt(double x, double y) const
{
    const Region region = regionAt(x, y);
    return aMovable() && (region == Region::point || region == Region::line) ? Cursor::horizontalMove
                                                                              : Cursor::arrow;
}

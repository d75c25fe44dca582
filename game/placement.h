#pragma once

#include "gamecontroller.h"

#include <cstdint>
#include <optional>

class ViewInterface;

// Point A moved by a pupil's hand, decided once for every view: the views hand over their
// pointer and key events in design pixels, and every move goes through the slider potard
// (the view's setPosition), so that potardChange follows it as it follows the slider.
//
// A press on A takes it where it was pressed; released without a drag it brings A's cross
// under the pointer, as a press on the line does, which then drags on from there. The
// slider's thumb is taken where it stands; a press on its channel or in the strip around
// its thin box brings A's cross under the pointer. A finger or a pen let go near a
// graduation leaves A on it. A and the line answer only while a Placing question is asked;
// the slider whenever it shows, during a correction too. Nothing moves while a message is open.

enum class PointerKind : std::uint8_t { mouse, pen, touch };
enum class Cursor : std::uint8_t { arrow, horizontalMove };
enum class SliderKey : std::uint8_t { left, right, down, up, pageDown, pageUp, home, end };

// The slider's thumb spans the columns position - 7 to position + 6 of the slider's box:
// centred on A's cross, which stands between the box's columns position - 1 and position.
inline constexpr int thumbHalfWidth = 7;
// The free rows a press may miss the slider's 9-pixel box by: above, down from the foot of
// A's letter; below, one more, well clear of "Précision".
inline constexpr int stripAbove = 7;
inline constexpr int stripBelow = 8;
// A finger or a pen let go with A's cross this near a graduation leaves A on it.
inline constexpr double fingerReach = 4;
// Below this distance in screen pixels, a press and release on A is a click, not a drag;
// a view whose toolkit says otherwise sets its own.
inline constexpr double defaultDragDistance = 10;
// The least size of a finger's target, in screen pixels, where a view draws the design small
// (a phone, a tablet): the view hands it over in design pixels (setLeastTarget).
inline constexpr int leastTouchTarget = 24;

// A pointer in the design's pixels; id tells a finger from another (the mouse is 0).
struct Pointer {
    PointerKind kind;
    int id;
    double x;
    double y;
};

class Placement {
public:
    Placement(const GameController& game, ViewInterface& view);

    // How far a pointer must go, in design pixels, before a press on A is a drag.
    void setDragDistance(double designPixels) { m_dragDistance = designPixels; }
    // The least size of a finger's target, in design pixels, where a view draws the design
    // small: A, the red marker and the line are taken on that size about their centre, and
    // the slider's strip reaches down to it (never up, where A's letter stands). Over what
    // they already measure (0 by default), nothing changes.
    void setLeastTarget(double designPixels) { m_leastTarget = designPixels; }

    // True when the press is A's: the view then hands on this pointer's moves and release
    // and keeps the press from its own controls.
    bool press(const Pointer& pointer);
    bool move(const Pointer& pointer);
    bool release(const Pointer& pointer);
    // The platform took the pointer away: A stays where it is.
    void cancel();
    bool dragging() const { return m_drag.has_value(); }

    // A key pressed while the slider has the keyboard: arrows move A by one pixel, page keys
    // by two; with CTRL, to the next graduation, or the next labelled one, that way.
    bool key(SliderKey key, bool control);

    // A mouse wheel turned over the slider: a notch away from the pupil moves A as page up does.
    bool wheel(double x, double y, int notches);

    Cursor cursorAt(double x, double y) const;

private:
    enum class Grip : std::uint8_t { point, follow };
    enum class Region : std::uint8_t { none, point, correction, line, thumb, strip };

    struct Drag {
        Pointer pointer;
        double anchorX;
        int anchorPosition;
        Grip grip;
        bool moved;          // a press on A went further than the drag distance
        int question;
        Phase phase;
    };

    bool aMovable() const;
    bool sliderShown() const;
    Region regionAt(double x, double y) const;
    bool sameGesture(const Pointer& pointer) const;
    bool stillInPlace() const;
    int position() const;
    void moveTo(int position);

    const GameController& m_game;
    ViewInterface& m_view;
    double m_dragDistance = defaultDragDistance;
    double m_leastTarget = 0;
    std::optional<Drag> m_drag;
};

// Positions the keys and a finger lead to, in slider positions.
int nextGraduation(int position);
int previousGraduation(int position);
int nextLabelledGraduation(int position, int shift);
int previousLabelledGraduation(int position, int shift);
// The position a finger let go at leaves A on: the graduation within reach of its cross, if any.
std::optional<int> graduationWithinReach(int position);

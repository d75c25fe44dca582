#pragma once

#include "gamestate.h"
#include "input.h"

#include <cstdint>
#include <optional>

// Point A moved by a pupil's hand, decided once for every view: the views hand over their
// pointer and key events in design pixels, and the game moves A where this says, as it
// moves it for the slider potard.
//
// A press on A takes it where it was pressed; released without a drag it brings A's cross
// under the pointer, as a press on the line does, which then drags on from there. The
// slider's thumb is taken where it stands; a press on its channel or in the strip around
// its thin box brings A's cross under the pointer. A finger or a pen let go near a
// graduation leaves A on it. A and the line answer only while a Placing question is asked;
// the slider whenever it shows, during a correction too.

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
// What an arrow key moves A by, and a page key (or a wheel's notch).
inline constexpr int singleStep = 1;
inline constexpr int pageStep = 2;

// What the hand needs to know of the game at each event, as the game has it.
struct HandContext {
    bool sliderShown;                   // a Placing question on screen, asked or corrected
    bool aMovable;                      // ... and still asked
    int position;                       // the slider's
    int pointLeft;                      // A's left
    std::optional<int> correctionLeft;  // the red marker's, during a correction
    int shift;                          // the labelled ticks' move, in minor steps
    int question;                       // a gesture belongs to one question and phase
    Phase phase;
};

// What an event did: whether the hand took it (a view then keeps it from its own
// controls), and where the slider, and so A, goes.
struct HandMove {
    bool taken = false;
    std::optional<int> position;
};

class Placement {
public:
    // How far a pointer must go, in design pixels, before a press on A is a drag.
    void setDragDistance(double designPixels) { m_dragDistance = designPixels; }
    // The least size of a finger's target, in design pixels, where a view draws the design
    // small: A, the red marker and the line are taken on that size about their centre, and
    // the slider's strip reaches down to it (never up, where A's letter stands). Over what
    // they already measure (0 by default), nothing changes.
    void setLeastTarget(double designPixels) { m_leastTarget = designPixels; }

    HandMove press(const Pointer& pointer, const HandContext& game);
    HandMove move(const Pointer& pointer, const HandContext& game);
    HandMove release(const Pointer& pointer, const HandContext& game);
    // The platform took the pointer away, or a message opened: A stays where it is.
    void cancel() { m_drag.reset(); }
    bool dragging() const { return m_drag.has_value(); }

    // A key pressed while the slider has the keyboard: arrows move A by one pixel, page keys
    // by two; with CTRL, to the next graduation, or the next labelled one, that way.
    HandMove key(Key key, bool control, const HandContext& game) const;

    // A mouse wheel turned over the slider: a notch away from the pupil moves A as page up does.
    HandMove wheel(double x, double y, int notches, const HandContext& game) const;

    Cursor cursorAt(double x, double y, const HandContext& game) const;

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

    Region regionAt(double x, double y, const HandContext& game) const;
    bool sameGesture(const Pointer& pointer) const;
    bool stillInPlace(const HandContext& game) const;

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

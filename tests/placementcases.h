#pragma once

// How a pupil's hand moves point A, as tables of cases played against the game's placement
// on a window-less fake. Plain C++: the desktop's Qt Test and the browser edition's checks
// under Node run the very same cases.
#include "fakeview.h"
#include "seeds.h"

#include "game/clickguard.h"
#include "game/placement.h"
#include "model/geometry.h"

#include <functional>
#include <string>

// The first seed whose series at level 1 opens on a Placing question whose labelled ticks
// are moved by `shift`.
inline std::uint32_t placingSeed(int shift = 0)
{
    return seedWhere(Level::tenths, [shift](const Series& s) { return s[1].isPlacing() && s[1].shift == shift; });
}

// The pupil's hand on the game, as a view reports it: the pointer's press, moves and release.
struct GameHand {
    GameController& game;

    bool press(const Pointer& pointer) { return game.pointer(PointerPhase::press, pointer); }
    bool move(const Pointer& pointer) { return game.pointer(PointerPhase::move, pointer); }
    bool release(const Pointer& pointer) { return game.pointer(PointerPhase::release, pointer); }
    bool key(Key key, bool control) { return game.key(key, control, Control::potard); }
    bool wheel(double x, double y, int notches) { return game.wheel(x, y, notches); }
    Cursor cursorAt(double x, double y) const { return game.cursorAt(x, y); }
    bool dragging() const { return game.dragging(); }
    void setDragDistance(double designPixels) { game.setDragDistance(designPixels); }
    void setLeastTarget(double designPixels) { game.setLeastTarget(designPixels); }
};

// A game at that first question.
struct PlacingGame {
    explicit PlacingGame(int shift = 0)
        : game(placingSeed(shift))
    {
        game.level1Click();
        game.departClick();
    }

    ControllerOnFakeView game;
    GameHand hand{game.controller};

    int position() const { return game.view.position(Control::potard); }
    int pointA() const { return game.view.left(Control::pt); }
};

// Returns what went wrong, or nothing.
using Failure = std::string;

inline Failure expectEqual(const std::string& what, long long seen, long long wanted)
{
    return seen == wanted ? Failure{}
                          : what + ": " + std::to_string(seen) + " instead of " + std::to_string(wanted);
}

inline const char* kindName(PointerKind kind)
{
    return kind == PointerKind::mouse ? "mouse" : kind == PointerKind::pen ? "pen" : "finger";
}

// A press at (x, y) from a slider at `start`, a move by dx in two steps, and a release there.
// The design pixels are the window's (A's left is 62 + the slider's position). A mouse ends
// at `byMouse`, a finger or a pen at `byFinger` (let go near a graduation, A stays on it).
struct GestureCase {
    const char* name;
    int start;
    double x;
    double y;
    double dx;
    bool taken;
    int afterPress;
    int byMouse;
    int byFinger;
};

// At 130, A's left is 192 and its cross is centred at 201.5; the thumb covers columns 195
// to 208 of the window; graduation 10 stands at x 292 (position 220).
inline const GestureCase gestureCases[] = {
    {"A, dragged by its cross", 130, 202, 353, 30, true, 130, 160, 160},
    {"A, dragged by its letter", 130, 203, 385, -11, true, 130, 119, 120},
    {"A, dragged by its left edge", 130, 192, 370, 25, true, 130, 155, 155},
    {"A, dragged past the left end", 130, 202, 353, -150, true, 130, 0, 0},
    {"A, dragged past the right end", 850, 922, 353, 80, true, 850, 900, 900},
    {"A, clicked on its cross", 130, 202, 353, 0, true, 130, 130, 130},
    {"A, clicked near its left edge: the cross comes under the pointer", 130, 195, 360, 0, true, 130, 123, 120},
    {"A, clicked near its right edge", 130, 213, 360, 0, true, 130, 141, 140},
    {"A, moved less than the drag distance: a click", 130, 213, 360, 6, true, 130, 141, 140},
    {"A, moved just the drag distance: a drag", 130, 213, 360, 10, true, 130, 140, 140},

    {"line, on a graduation", 130, 292, 360, 0, true, 220, 220, 220},
    {"line, a pixel left of a graduation", 130, 291, 360, 0, true, 219, 219, 220},
    {"line, a pixel right of a graduation", 130, 293, 360, 0, true, 221, 221, 220},
    {"line, half a pixel right of a graduation", 130, 292.5, 360, 0, true, 221, 221, 220},
    {"line, between two graduations", 130, 302, 348, 0, true, 230, 230, 230},
    {"line, the cross 3.5 pixels right of a graduation", 130, 296, 360, 0, true, 224, 224, 220},
    {"line, the cross 4.5 pixels right of a graduation", 130, 297, 360, 0, true, 225, 225, 225},
    {"line, the cross 3.5 pixels left of a graduation", 130, 289, 360, 0, true, 217, 217, 220},
    {"line, the cross 4.5 pixels left of a graduation", 130, 288, 360, 0, true, 216, 216, 216},
    {"line, then dragged a graduation on", 130, 292, 366, 20, true, 220, 240, 240},
    {"line, on its left end", 130, 72, 352, 0, true, 0, 0, 0},
    {"line, on the tip of its arrow", 130, 976, 352, 0, true, 900, 900, 900},
    {"line, dragged past the left end", 130, 292, 360, -250, true, 220, 0, 0},
    {"line, on a labelled tick's bar", 130, 172, 360, 0, true, 100, 100, 100},
    {"above the line, on a labelled tick only", 130, 172, 335, 0, false, 130, 130, 130},

    {"thumb, on its notch", 130, 202, 404, 0, true, 130, 130, 130},
    {"thumb, on its left edge", 130, 195, 401, 10, true, 130, 140, 140},
    {"thumb, on its right edge", 130, 208, 407, -10, true, 130, 120, 120},
    {"channel, a pixel past the thumb", 130, 209, 404, 0, true, 137, 137, 140},
    {"channel", 130, 672, 404, 0, true, 600, 600, 600},
    {"channel, then dragged", 130, 672, 404, -37, true, 600, 563, 560},
    {"channel, at its left end", 600, 72, 404, 0, true, 0, 0, 0},
    {"channel, at its right end", 130, 984, 404, 0, true, 900, 900, 900},
    {"channel, dragged past the right end", 130, 672, 404, 340, true, 600, 900, 900},

    {"strip, at its top row", 130, 672, 393, 0, true, 600, 600, 600},
    {"strip, just below the box", 130, 672, 409, 0, true, 600, 600, 600},
    {"strip, at its lowest row", 130, 672, 416, 0, true, 600, 600, 600},
    {"strip, below the thumb", 600, 668, 412, 20, true, 600, 620, 620},
    {"strip, on A's letter: A is taken", 130, 200, 395, 0, true, 130, 128, 128},
    {"under the strip", 130, 672, 417, 40, false, 130, 130, 130},
    {"over the strip, on A's letter row", 130, 672, 392, 40, false, 130, 130, 130},
    {"left of the slider's box", 130, 71, 404, 40, false, 130, 130, 130},
    {"right of the slider's box", 130, 985, 404, -40, false, 130, 130, 130},
};

// What a gesture did: whether the press was taken, where the slider stood after the press
// and at the end, and whether the keyboard followed to the slider.
struct Outcome {
    bool taken = false;
    int afterPress = 0;
    int position = 0;
    bool sliderFocused = false;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline std::string describe(const Outcome& o)
{
    return std::string(o.taken ? "taken" : "not taken") + ", " + std::to_string(o.afterPress) + " after the press, "
           + std::to_string(o.position) + " at the end" + (o.sliderFocused ? ", keyboard on the slider" : "");
}

inline Outcome expected(const GestureCase& c, PointerKind kind)
{
    return {c.taken, c.afterPress, kind == PointerKind::mouse ? c.byMouse : c.byFinger, c.taken};
}

// The gesture played on the game itself; what A and the disc show must follow the slider.
inline Outcome play(const GestureCase& c, PointerKind kind, Failure& failure, double dragDistance = defaultDragDistance)
{
    PlacingGame g;
    g.hand.setDragDistance(dragDistance);
    g.game.view.moveSlider(c.start);
    g.game.view.focused = Control::valid;
    const int id = kind == PointerKind::mouse ? 0 : 7;
    Outcome outcome;
    outcome.taken = g.hand.press({kind, id, c.x, c.y});
    outcome.afterPress = g.position();
    if (c.dx != 0) {
        g.hand.move({kind, id, c.x + c.dx / 2, c.y});
        g.hand.move({kind, id, c.x + c.dx, c.y});
    }
    if (g.hand.release({kind, id, c.x + c.dx, c.y}) != outcome.taken)
        failure = "the release did not go with its press";
    outcome.position = g.position();
    outcome.sliderFocused = g.game.view.focused == Control::potard;
    for (const Failure& f : {expectEqual("A's left", g.pointA(), markerLeftForPosition(outcome.position)),
                             expectEqual("disc green", g.game.view.indicator == Indicator::green,
                                         onGraduation(outcome.position)),
                             expectEqual("still dragging", g.hand.dragging(), false)}) {
        if (failure.empty())
            failure = f;
    }
    return outcome;
}

inline Failure playGesture(const GestureCase& c, PointerKind kind)
{
    Failure failure;
    const Outcome seen = play(c, kind, failure);
    if (!failure.empty())
        return failure;
    const Outcome wanted = expected(c, kind);
    return seen == wanted ? Failure{} : describe(seen) + " instead of " + describe(wanted);
}

// Keys while the slider has the keyboard, from `start`, the labelled ticks moved by `shift`
// (labelled graduations at positions 100 + 20 x shift + 200 x n).
struct KeyCase {
    const char* name;
    int shift;
    int start;
    Key key;
    bool control;
    int to;
};

inline const KeyCase keyCases[] = {
    {"right arrow", 0, 130, Key::right, false, 131},
    {"up arrow", 0, 130, Key::up, false, 131},
    {"left arrow", 0, 130, Key::left, false, 129},
    {"down arrow", 0, 130, Key::down, false, 129},
    {"page up", 0, 130, Key::pageUp, false, 132},
    {"page down", 0, 130, Key::pageDown, false, 128},
    {"home", 2, 437, Key::home, false, 0},
    {"end", 2, 437, Key::end, false, 900},
    {"left arrow at the left end", 0, 0, Key::left, false, 0},
    {"page up at the right end", 0, 899, Key::pageUp, false, 900},

    {"CTRL right, between graduations", 0, 130, Key::right, true, 140},
    {"CTRL right, a pixel short of the next graduation", 0, 138, Key::right, true, 140},
    {"CTRL right, on a graduation (its left pixel)", 0, 139, Key::right, true, 160},
    {"CTRL right, on a graduation", 0, 140, Key::right, true, 160},
    {"CTRL right, on a graduation (its right pixel)", 0, 141, Key::right, true, 160},
    {"CTRL up", 0, 130, Key::up, true, 140},
    {"CTRL left, between graduations", 0, 130, Key::left, true, 120},
    {"CTRL left, a pixel past the graduation before", 0, 122, Key::left, true, 120},
    {"CTRL left, on a graduation (its right pixel)", 0, 121, Key::left, true, 100},
    {"CTRL left, on a graduation (its left pixel)", 0, 119, Key::left, true, 100},
    {"CTRL down", 0, 130, Key::down, true, 120},
    {"CTRL left from the left end", 0, 0, Key::left, true, 0},
    {"CTRL left from the first graduation", 0, 20, Key::left, true, 0},
    {"CTRL right to the right end", 0, 890, Key::right, true, 900},

    {"CTRL page up from the start", 0, 0, Key::pageUp, true, 100},
    {"CTRL page up from the start, ticks moved by 4", 4, 0, Key::pageUp, true, 180},
    {"CTRL page up from a labelled graduation", 3, 160, Key::pageUp, true, 360},
    {"CTRL page up from just before a labelled graduation", 3, 158, Key::pageUp, true, 160},
    {"CTRL page up on a labelled graduation's left pixel", 3, 159, Key::pageUp, true, 360},
    {"CTRL page up past the last labelled graduation: the end", 1, 720, Key::pageUp, true, 900},
    {"CTRL page down from between", 2, 437, Key::pageDown, true, 340},
    {"CTRL page down from a labelled graduation's right pixel", 2, 341, Key::pageDown, true, 140},
    {"CTRL page down before the first labelled graduation: the start", 2, 130, Key::pageDown, true, 0},
};

inline Failure pressKey(const KeyCase& c)
{
    PlacingGame g(c.shift);
    g.game.view.moveSlider(c.start);
    if (!g.hand.key(c.key, c.control))
        return "the key was not taken";
    return expectEqual("position", g.position(), c.to);
}

// A finger let go at a position: where it leaves A.
struct ReachCase {
    int position;
    int leaves;
};

inline const ReachCase reachCases[] = {
    {100, 100}, {101, 100}, {104, 100}, {105, 105}, {96, 96}, {97, 100}, {99, 100},
    {0, 0}, {3, 0}, {4, 0}, {5, 5}, {897, 900}, {900, 900}, {880, 880}, {884, 880}, {885, 885},
};

inline Failure letGo(const ReachCase& c)
{
    return expectEqual("leaves A at", graduationWithinReach(c.position).value_or(c.position), c.leaves);
}

// A press on Valider or OK `gap` milliseconds after the last click either took.
struct ClickCase {
    const char* name;
    double interval;
    double gap;
    bool takes;
};

inline const ClickCase clickCases[] = {
    {"at once", 400, 0, false},
    {"half the interval", 400, 200, false},
    {"a millisecond short of the interval", 400, 399, false},
    {"the interval", 400, 400, true},
    {"twice the interval", 400, 800, true},
    {"a platform's longer interval", 700, 500, false},
    {"a time before the last click: another device's clock", 400, -5000, true},
};

inline Failure pressButton(const ClickCase& c)
{
    ClickGuard guard;
    guard.setInterval(c.interval);
    if (!guard.press(Control::valid, 10000))
        return "the first press was dropped";
    guard.click(Control::valid, 10000);
    return expectEqual("takes the press", guard.press(Control::ok, 10000 + c.gap), c.takes);
}

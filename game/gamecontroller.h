#pragma once

#include "clickguard.h"
#include "clock.h"
#include "gamestate.h"
#include "input.h"
#include "placement.h"
#include "settings.h"
#include "viewinterface.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <string>

class RandomSource;

// What a teacher's setting may take from the window at its start (FormCreate): a page that
// draws the start before the game has read the settings keeps these back until then.
struct StartShape {
    std::string_view setting;
    std::span<const Control> controls;
};
inline constexpr std::array<Control, 3> levelButtons{Control::level1, Control::level2, Control::level3};
inline constexpr std::array<Control, 1> quitButton{Control::quit};
inline constexpr std::array<StartShape, 2> startShapes{{{levelsSetting, levelButtons}, {quitSetting, quitButton}}};

// The course of the game, from the level choice to the final score. It holds the whole game
// in one state object, tells the view what to show and hears what the pupil does; it never
// waits: a message is a state of its own, which only the pupil's OK ends.
class GameController {
public:
    GameController(ViewInterface& view, RandomSource& random, Settings settings = {},
                   const ClockInterface& clock = systemClock());

    static const ClockInterface& systemClock();

    const Settings& settings() const { return m_settings; }

    // The window's creation handler, once its controls exist: seeds the series' chance and
    // shows what the teacher's settings change.
    void FormCreate();

    const GameState& state() const { return m_state; }
    const Question& currentQuestion() const;
    // The series under way or the last one, until the next starts.
    const SeriesReport& report() const { return m_state.report; }
    std::int64_t sessionMilliseconds() const;

    // A series left before its end goes on at its next question, its answers and score kept;
    // only at the start, and at a level offered.
    void resumeSeries(const Series& series, SeriesReport report);

    // What the pupil does, as the views report it. While a message is open only its OK
    // counts: everything else is held.

    // A click on a control (by a key: no time).
    void click(Control control, double time = -1);
    // A press on a button, before its click: false when the game drops it (the second press
    // of a double click), which the view may then keep from the button.
    bool buttonPress(Control control, double time);
    // The pointer, in design pixels: true when the game takes it (a view then keeps it from
    // its own controls and hands on the pointer's moves and release).
    bool pointer(PointerPhase phase, const Pointer& pointer);
    bool wheel(double x, double y, int notches);
    // A key, with the control that has the keyboard if it is one of the game's: true when
    // the game takes it.
    bool key(Key key, bool control, std::optional<Control> focus = std::nullopt);
    Cursor cursorAt(double x, double y) const;
    // A gesture of the pupil's hand is under way: the pointer's other buttons go to nothing.
    bool dragging() const { return m_placement.dragging(); }
    // The slider moved by the window itself (an accessibility tool, say).
    void potardChange(int position);
    // The window has, or no longer has, a French voice to read aloud with.
    void voicesChanged(bool frenchVoice);
    // The open message's OK (or the keys that answer it).
    void messageOk();

    // The platform's measures, in design pixels or milliseconds.
    void setDragDistance(double designPixels) { m_placement.setDragDistance(designPixels); }
    void setLeastTarget(double designPixels) { m_placement.setLeastTarget(designPixels); }
    void setDoubleClickInterval(double milliseconds) { m_clickGuard.setInterval(milliseconds); }

private:
    // The handlers of the controls' clicks (bindings()).
    void level1Click();
    void level2Click();
    void level3Click();
    void departClick();
    void validClick();
    void okClick();
    void quitClick();
    // "?" or F1: the help, as a message.
    void aideClick();
    void detailClick();
    // "S'entraîner sur mes erreurs": a short series aimed at the last one's mistakes.
    void erreursClick();
    // The loudspeaker: reads aloud what the window shows.
    void ecouterClick();

    struct Binding {
        Control control;
        void (GameController::*handler)();
    };
    static const std::array<Binding, 11>& bindings();

    // What the view shows, kept in the state and told to the view as it changes.
    template <class Value, class Told>
    void change(Control control, Value ControlState::*property, const Value& value,
                void (ViewInterface::*tell)(Control, Told));
    void show(Control control, bool visible);
    void place(Control control, int left);
    void write(Control control, const std::string& text);
    void setPosition(Control control, int position);
    void setIndicator(Indicator colour);

    HandContext handContext() const;
    bool applyHand(const HandMove& move);
    void moveA(int position);

    void chooseLevel(Level level);
    // With one level offered, the level choice shows it already chosen.
    void chooseOnlyLevel();
    void tell(const std::string& message, AfterMessage then = AfterMessage::nothing);

    void showLevelChoice(bool visible);
    void showExercise(bool visible);
    void showPlacementTools(bool visible);
    void showGraduation(int a, bool visible);
    // With the aids: the question's number and the score in figures, shown with the exercise.
    void showProgress(bool visible);
    void explain(const Question& q, const std::string& answer);

    void resetGame();
    void askQuestion();
    void firstQuestion(int index = 1);
    void showCorrection();
    void goodAnswer();
    void nextOrFinish();
    void endSeries();
    void startSeries(int firstIndex = 1);
    void recordAnswer(std::string answer, bool right);
    bool practiceOffered() const;

    // Reading aloud: whether the teacher wants it, and the words for what the window shows.
    bool readsAloud() const;
    void sayIfAutomatic(const std::string& words);
    std::string screenWords() const;
    std::string questionWords() const;
    std::string correctionWords() const;

    ViewInterface& m_view;
    RandomSource& m_random;
    Settings m_settings;
    GameState m_state;
    Placement m_placement;
    ClickGuard m_clickGuard;
    const ClockInterface& m_clock;
    Moment m_sessionStart;
};

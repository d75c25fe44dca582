#pragma once

#include "clock.h"
#include "seriesreport.h"

#include "model/level.h"
#include "model/series.h"
#include "settings.h"
#include "viewinterface.h"

#include <cstdint>
#include <string>

class RandomSource;

enum class Phase : std::uint8_t { choosingLevel, ready, asking, correcting };

struct GameState {
    Phase phase = Phase::choosingLevel;
    Level level = Level::none;          // keeps its value after a series
    Series series;
    std::uint8_t questionIndex = 0;     // 1..10 during a series
    std::uint8_t score = 0;             // right answers in the current series
    Indicator indicator = Indicator::red;
    bool messageOpen = false;           // a message waits for its OK: the window takes nothing
};

// The course of the game, from the level choice to the final score, acting on the
// window's controls through the view.
class GameController {
public:
    GameController(ViewInterface& view, RandomSource& random, Settings settings = {},
                   const ClockInterface& clock = systemClock());

    static const ClockInterface& systemClock();

    const Settings& settings() const { return m_settings; }

    // Once the window's controls exist: shows what the teacher's settings change.
    void start();

    const GameState& state() const { return m_state; }
    const Question& currentQuestion() const;
    // The series under way or the last one, until the next starts.
    const SeriesReport& report() const { return m_report; }
    // What the learning platform is given at the end of a series, as JSON.
    std::string scormFigures(std::string_view masteryScore) const;

    void level1Click();
    void level2Click();
    void level3Click();
    void departClick();
    void potardChange();
    void validClick();
    void okClick();
    void quitClick();
    // "?" or F1: the help, as a message.
    void aideClick();
    void detailClick();

private:
    void chooseLevel(Level level);
    // With one level offered, the level choice shows it already chosen.
    void chooseOnlyLevel();
    void tell(const std::string& message);

    void showLevelChoice(bool visible);
    void showExercise(bool visible);
    void showPlacementTools(bool visible);
    void showGraduation(int a, bool visible);
    // With the aids: the question's number and the score in figures, shown with the exercise.
    void showProgress(bool visible);
    void explain(const std::string& typed);

    void resetGame();
    void askQuestion();
    void firstQuestion();
    void showCorrection();
    void goodAnswer();
    void nextOrFinish();
    void recordAnswer(std::string answer, bool right);

    ViewInterface& m_view;
    RandomSource& m_random;
    Settings m_settings;
    GameState m_state;
    const ClockInterface& m_clock;
    Moment m_sessionStart;
    std::int64_t m_questionShown = 0;
    SeriesReport m_report;
};

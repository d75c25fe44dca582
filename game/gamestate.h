#pragma once

#include "controltable.h"
#include "diagnosis.h"
#include "seriesreport.h"

#include "model/level.h"
#include "model/series.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

enum class Phase : std::uint8_t { choosingLevel, ready, asking, correcting };

// What the game does once the pupil has closed a message with OK.
enum class AfterMessage : std::uint8_t { nothing, correction, endOfSeries };

// A message waiting for its OK: while it is open, nothing else the pupil does counts.
struct Message {
    std::string text;
    AfterMessage then = AfterMessage::nothing;

    friend bool operator==(const Message&, const Message&) = default;
};

// One control as the game last showed it: the views are told every change, never asked.
struct ControlState {
    bool shown = false;
    int left = 0;
    std::string text;
    int position = 0;   // the slider potard's, or the jar's

    friend bool operator==(const ControlState&, const ControlState&) = default;
};

using Scene = std::array<ControlState, controlCount>;

// The window as it is made, from the table of its controls.
inline Scene initialScene()
{
    Scene scene;
    for (const ControlRow& row : controlTable)
        scene[static_cast<std::size_t>(row.control)] = {row.visible, row.left, std::string(row.text), 0};
    return scene;
}

struct GameState {
    Phase phase = Phase::choosingLevel;
    Level level = Level::none;          // keeps its value after a series
    Series series;
    std::uint8_t questionIndex = 0;     // 1..questionCount during a series
    std::uint8_t questionCount = questionsPerSeries;
    // The series under way is a practice on the pupil's mistakes: it leaves the report alone.
    bool practice = false;
    std::uint8_t score = 0;             // right answers in the current series
    Indicator indicator = Indicator::red;
    std::optional<Message> message;
    Scene scene = initialScene();
    // The series under way or the last one, until the next starts; when the question showed.
    SeriesReport report;
    std::int64_t questionShown = 0;
    // The last answer: the typed text, or the abscissa A was validated on.
    std::string lastAnswer;
    // The ideas the wrong answers of the series under way, or the last one, showed.
    IdeaCounts ideas;
    // The window has a French voice to read aloud with.
    bool voice = false;

    const ControlState& operator[](Control control) const { return scene[static_cast<std::size_t>(control)]; }
    bool messageOpen() const { return message.has_value(); }
    // Where the slider stands, and so point A.
    int position() const { return (*this)[Control::potard].position; }

    friend bool operator==(const GameState&, const GameState&) = default;
};

#pragma once

#include "fakeclock.h"
#include "seeds.h"

#include "game/gamecontroller.h"
#include "game/viewinterface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// A window without a display: it keeps what the game told each control and records the
// messages; the pupil's typing goes into the answer box's text.
class FakeView final : public ViewInterface {
public:
    struct State {
        bool visible = false;
        int left = 0;
        std::string text;
        int position = 0;
        bool checked = false;
        bool enabled = true;
        std::string hint;

        friend bool operator==(const State&, const State&) = default;
    };

    // As the table makes the window.
    FakeView()
    {
        for (const ControlRow& row : controlTable)
            at(row.control) = {row.visible, row.left, std::string(row.text), 0, false, true, std::string(row.hint)};
    }

    // The slider moved by the window itself; the fixture hands it to the game.
    std::function<void(int)> onPotardChange;
    // Runs while a message is open, before the pupil's OK, as a pupil could act then.
    std::function<void(const std::string&)> onMessage;

    std::vector<std::string> messages;
    std::vector<ReportPage> reports;  // every report shown
    int seriesFinishedCount = 0;
    std::vector<bool> seriesUnderWayTold;
    // What was read aloud, in order; and how often the reading was stopped.
    std::vector<std::string> said;
    int silences = 0;
    Indicator indicator = Indicator::red;
    int jarMarks = 0;
    Control focused = Control::level1;
    bool closed = false;

    // Everything the view was told, to compare before and after.
    auto told() const
    {
        return std::tie(m_controls, messages, reports, seriesFinishedCount, indicator, focused, closed, said);
    }

    State& at(Control control) { return m_controls[static_cast<std::size_t>(control)]; }
    const State& at(Control control) const { return m_controls[static_cast<std::size_t>(control)]; }
    int left(Control control) const { return at(control).left; }
    int position(Control control) const { return at(control).position; }
    const std::string& text(Control control) const { return at(control).text; }

    // What the pupil does to the slider without the game's hand input.
    void moveSlider(int position)
    {
        at(Control::potard).position = position;
        if (onPotardChange)
            onPotardChange(position);
    }
    void type(const std::string& text) { at(Control::rep).text = text; }

    void setShown(Control control, bool visible) override { at(control).visible = visible; }
    void setLeft(Control control, int left) override { at(control).left = left; }
    void setText(Control control, const std::string& text) override { at(control).text = text; }
    void setPosition(Control control, int position) override { at(control).position = position; }
    void setChecked(Control control, bool checked) override { at(control).checked = checked; }
    void setEnabled(Control control, bool enabled) override { at(control).enabled = enabled; }
    void setHint(Control control, const std::string& hint) override { at(control).hint = hint; }
    void say(const std::string& words) override { said.push_back(words); }
    void stopSpeaking() override { ++silences; }
    void giveFocus(Control control) override { focused = control; }
    void setIndicator(Indicator colour) override { indicator = colour; }
    void setJarMarks(int marks) override { jarMarks = marks; }
    void insertText(Control control, const std::string& text) override { at(control).text += text; }
    std::string typedAnswer() const override { return at(Control::rep).text; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showReport(const ReportPage& page) override { reports.push_back(page); }
    void seriesUnderWay(bool underWay) override { seriesUnderWayTold.push_back(underWay); }
    void seriesFinished(const SeriesReport&, std::int64_t) override { ++seriesFinishedCount; }
    void closeWindow() override { closed = true; }

private:
    std::array<State, controlCount> m_controls{};
};

// The controller on a fake window, its series drawn from a seeded engine: a game as the
// tests drive it, without a display. Each click is followed by what a pupil does next: every
// message it opened is read (onMessage) and answered with OK.
struct ControllerOnFakeView {
    explicit ControllerOnFakeView(std::uint32_t seed, Settings settings = {})
        : random(seed)
        , controller(view, random, std::move(settings), clock)
    {
        view.onPotardChange = [this](int position) { controller.potardChange(position); };
        controller.FormCreate();
    }

    FakeClock clock;
    FakeView view;
    FixedSeedRandom random;
    GameController controller;

    const GameState& state() const { return controller.state(); }
    const Question& q() const { return controller.currentQuestion(); }

    void click(Control control)
    {
        controller.click(control);
        answerMessages();
    }

    void answerMessages()
    {
        while (state().messageOpen()) {
            if (view.onMessage)
                view.onMessage(state().message->text);
            controller.messageOk();
        }
    }

    // The handlers, as the pupil reaches them: by a click on their control.
    void level1Click() { click(Control::level1); }
    void level2Click() { click(Control::level2); }
    void level3Click() { click(Control::level3); }
    void departClick() { click(Control::depart); }
    void validClick() { click(Control::valid); }
    void okClick() { click(Control::ok); }
    void quitClick() { click(Control::quit); }
    void aideClick() { click(Control::aide); }
    void detailClick() { click(Control::detail); }
};

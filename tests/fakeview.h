#pragma once

#include "fakeclock.h"

#include "game/gamecontroller.h"
#include "game/viewinterface.h"
#include "model/random.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A window without a display: it keeps the controls' properties and records the messages.
// Like the real slider, potard notifies only when set to a different position.
class FakeView final : public ViewInterface {
public:
    struct State {
        bool visible = false;
        int left = 0;
        std::string text;
        int position = 0;
        bool checked = false;
    };

    FakeView()
    {
        for (Control control : {Control::welcome, Control::asklevel, Control::level1,
                                Control::level2, Control::level3, Control::quit})
            at(control).visible = true;
    }

    std::function<void()> onPotardChange;
    // Runs while a message is open, as a pupil could act before pressing OK.
    std::function<void(const std::string&)> onMessage;

    std::vector<std::string> messages;
    std::vector<std::vector<std::string>> reports;  // every report shown, its lines
    int seriesFinishedCount = 0;
    Indicator indicator = Indicator::red;
    Control focused = Control::level1;
    bool closed = false;

    State& at(Control control) { return m_controls[static_cast<std::size_t>(control)]; }
    const State& at(Control control) const { return m_controls[static_cast<std::size_t>(control)]; }

    // What the pupil does to the slider: a move notifies like any other change.
    void moveSlider(int position) { setPosition(Control::potard, position); }
    void type(const std::string& text) { at(Control::rep).text = text; }

    void setShown(Control control, bool visible) override { at(control).visible = visible; }
    void setLeft(Control control, int left) override { at(control).left = left; }
    int left(Control control) const override { return at(control).left; }
    void setText(Control control, const std::string& text) override { at(control).text = text; }
    std::string text(Control control) const override { return at(control).text; }
    void setPosition(Control control, int position) override
    {
        State& state = at(control);
        if (state.position == position)
            return;
        state.position = position;
        if (control == Control::potard && onPotardChange)
            onPotardChange();
    }
    int position(Control control) const override { return at(control).position; }
    void setChecked(Control control, bool checked) override { at(control).checked = checked; }
    void giveFocus(Control control) override { focused = control; }
    void setIndicator(Indicator colour) override { indicator = colour; }
    void showMessage(const std::string& text) override
    {
        messages.push_back(text);
        if (onMessage)
            onMessage(text);
    }
    void showReport(const std::vector<std::string>& lines) override { reports.push_back(lines); }
    void seriesFinished() override { ++seriesFinishedCount; }
    void closeWindow() override { closed = true; }

private:
    std::array<State, controlCount> m_controls{};
};

// The controller on a fake window, its series drawn from a seeded engine: a game as the
// tests drive it, without a display.
struct ControllerOnFakeView {
    explicit ControllerOnFakeView(std::uint32_t seed, Settings settings = {})
        : random(seed)
        , controller(view, random, std::move(settings), clock)
    {
        view.onPotardChange = [this] { controller.potardChange(); };
        controller.start();
    }

    FakeClock clock;
    FakeView view;
    RandomEngine random;
    GameController controller;

    const GameState& state() const { return controller.state(); }
    const Question& q() const { return controller.currentQuestion(); }
};

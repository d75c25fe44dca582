#pragma once

// A pupil playing the game on the window-less fake: the level chosen, answers right or wrong,
// and what the window shows checked against the phase table.
#include "fakeview.h"
#include "phases.h"

#include "model/decimaltext.h"
#include "model/geometry.h"

#include <set>
#include <utility>

// The described screens unless a test asks for the aids.
struct Game : ControllerOnFakeView {
    explicit Game(std::uint32_t seed = 1, Settings settings = describedSettings())
        : ControllerOnFakeView(seed, std::move(settings))
    {
    }

    bool seriesStarted = false;

    void chooseLevel(Level level)
    {
        // A click checks the radio button before the handler runs, as on screen.
        switch (level) {
        case Level::tenths: view.at(Control::level1).checked = true; level1Click(); break;
        case Level::hundredths: view.at(Control::level2).checked = true; level2Click(); break;
        case Level::thousandths: view.at(Control::level3).checked = true; level3Click(); break;
        case Level::none: break;
        }
    }

    void start(Level level)
    {
        chooseLevel(level);
        departClick();
        seriesStarted = true;
    }

    int targetPosition() const { return targetLeft(q()) - sliderOffset; }

    void answerRight()
    {
        if (q().isPlacing())
            view.moveSlider(targetPosition());
        else
            view.type(abscissaText(q(), state().level));
        validClick();
    }

    // On the neighbouring graduation, or a text that is no number.
    void giveWrongAnswer()
    {
        if (q().isPlacing())
            view.moveSlider(targetPosition() + minorStepPixels);
        else
            view.type("?");
        validClick();
    }

    // A wrong answer and its correction, dismissed with OK.
    void answerWrong()
    {
        giveWrongAnswer();
        okClick();
    }

    std::set<Control> visible() const
    {
        std::set<Control> shown;
        for (int i = 0; i < controlCount; ++i) {
            if (view.at(static_cast<Control>(i)).visible)
                shown.insert(static_cast<Control>(i));
        }
        return shown;
    }

    std::set<Control> expectedVisible() const
    {
        const Phase phase = state().phase;
        const bool inQuestion = phase == Phase::asking || phase == Phase::correcting;
        return visibleControls(phase, inQuestion && q().isPlacing(), !seriesStarted, controller.settings(),
                               {view.at(Control::votre).visible, view.at(Control::erreurs).visible});
    }
};

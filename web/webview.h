#pragma once

#include "game/clickguard.h"
#include "game/gamecontroller.h"
#include "game/placement.h"
#include "game/viewinterface.h"

#include <optional>

class RandomSource;

// The game on a web page: each control of the table is an element of the page, driven
// through the small functions of page.h; the page sends the controls' events and the
// pupil's pointer and keys back here, in design pixels.
class WebView final : public ViewInterface {
public:
    WebView(RandomSource& random, Settings settings);

    // A click on a control, by a pointer at `time` (milliseconds), or by a key (time < 0).
    void controlEvent(Control control, double time);
    // A press on Valider or OK: false when the game drops it (the second of a double click).
    bool buttonPress(double time) const { return m_clickGuard.takesPress(time); }

    Placement& placement() { return m_placement; }

    // Hands the page what the game is at, for whatever reads it (tests, a teacher's console).
    void publishState() const;

    void setShown(Control control, bool visible) override;
    void setLeft(Control control, int left) override;
    int left(Control control) const override;
    void setText(Control control, const std::string& text) override;
    std::string text(Control control) const override;
    void setPosition(Control control, int position) override;
    int position(Control control) const override;
    void setChecked(Control control, bool checked) override;
    void giveFocus(Control control) override;
    void setIndicator(Indicator colour) override;
    void showMessage(const std::string& text) override;
    void showReport(const std::vector<std::string>& lines) override;
    void seriesFinished() override;
    void closeWindow() override;

private:
    void FormCreate();
    void showPrecision(Indicator colour);

    RandomSource& m_random;
    GameController m_game;
    Placement m_placement;
    ClickGuard m_clickGuard;
    // The game sets the indicator on every step of A; the page hears only of a new colour.
    std::optional<Indicator> m_indicatorShown;
};

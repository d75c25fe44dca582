#pragma once

#include "game/gamecontroller.h"
#include "game/viewinterface.h"

#include <optional>

class RandomSource;

// The game on a web page: each control of the table is an element of the page, driven
// through the small functions of page.js; the page sends the controls' events back here.
class WebView final : public ViewInterface {
public:
    WebView(RandomSource& random, Settings settings);

    // An event of a control (a click, a move of the slider) from the page.
    void controlEvent(Control control);

    // Hands the page what the game is at, for whatever reads it (tests, a teacher's console).
    void publishState() const;

    void setVisible(Control control, bool visible) override;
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
    void closeWindow() override;

private:
    void FormCreate();
    void showPrecision(Indicator colour);
    // Point A and the line take the pointer only during a Placing question.
    void showWhetherPlacing();

    RandomSource& m_random;
    GameController m_game;
    bool m_placingShown = false;
    // The game sets the indicator on every step of A; the page hears only of a new colour.
    std::optional<Indicator> m_indicatorShown;
};

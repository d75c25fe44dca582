#pragma once

#include "game/gamecontroller.h"
#include "game/viewinterface.h"

#include <QWidget>

#include <array>

class RandomSource;

// The main window fm: the controls at their fixed pixel places, with the game
// controller behind their events.
class Tfm : public QWidget, public ViewInterface {
    Q_OBJECT

public:
    explicit Tfm(RandomSource& random, QWidget* parent = nullptr);

    const GameController& game() const { return m_game; }
    QWidget* control(Control control) const;
    // Window pixels per design pixel, 1 at the designed size: a pointer's design x is its
    // x in the window divided by it.
    qreal designScale() const;

    using QWidget::setVisible;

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
    void createControls();
    void bindEvents();
    void FormCreate();
    void showPrecision(Indicator colour);

    RandomSource& m_random;
    GameController m_game;
    std::array<QWidget*, controlCount> m_controls{};
};

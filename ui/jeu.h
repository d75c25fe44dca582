#pragma once

#include "game/gamecontroller.h"
#include "game/viewinterface.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <array>

class QMessageBox;
class RandomSource;

// The main window fm: the controls at their fixed pixel places, with the game
// controller behind their events.
class Tfm : public QWidget, public ViewInterface {
    Q_OBJECT

public:
    explicit Tfm(RandomSource& random, Settings settings = {}, QWidget* parent = nullptr);

    const GameController& game() const { return m_game; }
    QWidget* control(Control control) const;
    // The design is 1024 x 718 pixels. Window pixels per design pixel: below 1 when the
    // window is smaller than the design, 1 when it fits, otherwise as the pupil zooms.
    // Every position the game knows (Left, slider positions) stays in design pixels: a
    // pointer's design x is its x in the window divided by it.
    qreal designScale() const { return m_scale; }
    static constexpr QSize designSize{1024, 718};

    // Ctrl++, Ctrl+- and Ctrl+0, for this session only.
    void zoomIn();
    void zoomOut();
    void resetZoom();

    // The font of every text, at design size; the built-in one unless a test wants another.
    void setTextFont(const QFont& font);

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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createShortcuts();
    qreal wantedScale() const;
    void updateScale();
    void applyScale();
    void applyFont();
    void placeControls();
    void fitToScale();
    void placeControl(Control control);
    void fitTexts();
    void fitText(Control control);
    int rightLimit(Control control) const;
    qreal fittingScale() const;
    void bindEvents();
    void FormCreate();
    void showPrecision(Indicator colour);

    RandomSource& m_random;
    GameController m_game;
    std::array<QWidget*, controlCount> m_controls{};
    std::array<int, controlCount> m_designLeft{};
    QFont m_textFont;
    qreal m_scale = 1.0;
    qreal m_zoom = 1.0;
    QPointer<QMessageBox> m_message;
};

#pragma once

#include "game/clickguard.h"
#include "game/controltable.h"
#include "game/gamecontroller.h"
#include "game/placement.h"
#include "game/viewinterface.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <array>

class QMessageBox;
class RandomSource;
struct DesignRect;

// The main window fm: the controls at their fixed pixel places, with the game
// controller behind their events.
class Tfm : public QWidget, public ViewInterface {
    Q_OBJECT

public:
    explicit Tfm(RandomSource& random, Settings settings = {}, QWidget* parent = nullptr);

    const GameController& game() const { return m_game; }
    QWidget* control(Control control) const;
    // The design, grown or shrunk to fill the window with its proportions
    // kept, centred, then as the pupil zooms. Window pixels per design pixel.
    qreal designScale() const { return m_scale; }
    static constexpr QSize designSize{designWidth, designHeight};
    // Every position the game knows (Left, slider positions) stays in design pixels; these map
    // a point of the window to the design and back.
    QPointF designPoint(QPointF windowPoint) const;
    QPointF windowPoint(QPointF designPoint) const;
    // A place of the design in the window: the whole pixels within it.
    QRect windowRect(const DesignRect& rect) const;

    // Ctrl++, Ctrl+- and Ctrl+0, for this session only.
    void zoomIn();
    void zoomOut();
    void resetZoom();

    // The font of every text, at design size; the built-in one unless a test wants another.
    void setTextFont(const QFont& font);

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
    void closeWindow() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createShortcuts();
    qreal wantedScale() const;
    QPoint wantedOrigin(qreal scale) const;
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
    void widenMessage(QMessageBox& box) const;
    void placeMessage(QMessageBox& box) const;

    template <class Widget>
    Widget* as(Control control) const { return static_cast<Widget*>(this->control(control)); }

    RandomSource& m_random;
    GameController m_game;
    Placement m_placement;
    ClickGuard m_clickGuard;
    std::array<QWidget*, controlCount> m_controls{};
    std::array<int, controlCount> m_designLeft{};
    QFont m_textFont;
    qreal m_scale = 1.0;
    // Where the design's top left corner stands in the window.
    QPoint m_origin;
    // Of the window's fit: at most 1.
    qreal m_zoom = 1.0;
    QPointer<QMessageBox> m_message;
};

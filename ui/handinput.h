#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

class ClickGuard;
class Placement;
class QAbstractButton;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;
class QWidget;
struct Pointer;

// The window's pointer and keys handed to the game: presses, drags and releases of the
// mouse, a finger or a pen anywhere on the exercise's pictures and the slider (which take
// no pointer themselves, so that every such press reaches the window), the slider's keys,
// and the presses on Valider and OK. It translates Qt's events into design pixels and
// applies what the game answers; it decides nothing itself.
class HandInput : public QObject {
    Q_OBJECT

public:
    struct Watched {
        QWidget* window;
        QWidget* slider;
        QAbstractButton* valid;
        QAbstractButton* ok;
    };

    // toDesign maps a point of the window to the design's pixels.
    HandInput(const Watched& watched, std::function<QPointF(QPointF)> toDesign, Placement& placement,
              ClickGuard& clickGuard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mouse(QMouseEvent* event);
    bool touch(QTouchEvent* event);
    bool key(QEvent* event);
    bool wheel(QWheelEvent* event);
    bool button(QObject* watched, QEvent* event);
    Pointer pointer(QMouseEvent* event) const;
    void updateDragDistance();
    void showCursor(QPointF local) const;

    Watched m_watched;
    std::function<QPointF(QPointF)> m_toDesign;
    Placement& m_placement;
    ClickGuard& m_clickGuard;
    // The button whose press the guard dropped: its release goes too.
    QObject* m_dropping = nullptr;
    int m_wheelTurn = 0;
};

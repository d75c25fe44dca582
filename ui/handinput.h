#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

class GameController;
class QAbstractButton;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;
class QWidget;
struct Pointer;

// The window's pointer and keys handed to the game: presses, drags and releases of the
// mouse, a finger or a pen anywhere on the exercise's pictures and the slider (which take
// no pointer themselves, so that every such press reaches the window), the slider's and
// the answer box's keys, and the presses on Valider and OK. It translates Qt's events into
// design pixels and the game's keys, and applies what the game answers; it decides nothing.
class HandInput : public QObject {
    Q_OBJECT

public:
    struct Watched {
        QWidget* window;
        QWidget* slider;
        QWidget* answerBox;
        QAbstractButton* valid;
        QAbstractButton* ok;
    };

    // toDesign maps a point of the window to the design's pixels.
    HandInput(const Watched& watched, std::function<QPointF(QPointF)> toDesign, GameController& game);

    // The time of the release that clicked this button, for its click; -1 when a key clicked it.
    double takeClickTime(const QObject* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mouse(QMouseEvent* event);
    bool touch(QTouchEvent* event);
    bool key(QObject* watched, QKeyEvent* event);
    bool wheel(QWheelEvent* event);
    bool button(QObject* watched, QEvent* event);
    Pointer pointer(QMouseEvent* event) const;
    void updateDragDistance();
    void showCursor(QPointF local) const;

    Watched m_watched;
    std::function<QPointF(QPointF)> m_toDesign;
    GameController& m_game;
    // The release that will click a button, and when.
    const QObject* m_clicking = nullptr;
    double m_clickTime = -1;
    int m_wheelTurn = 0;
};

#pragma once

#include "game/gamecontroller.h"

#include <QObject>
#include <QPointF>

#include <optional>

class QMouseEvent;
class QSlider;
class QTouchEvent;
class QWidget;
class Tfm;

// Point A moved by a pupil's hand, with a mouse, a finger or a pen: A itself is dragged
// pixel for pixel; a press on the line brings A's cross under the pointer and drags on from
// there; the slider's thumb is taken where it stands, and a press on its channel, or just
// above or below its thin box, brings A under the pointer. Every move goes through the
// slider potard, so potardChange follows it exactly as a move of the slider. A and the line
// answer only while a Placing question is asked, and show then a horizontal-move cursor.
class PointerPlacement : public QObject {
    Q_OBJECT

public:
    explicit PointerPlacement(Tfm& fm);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mouse(QWidget* widget, QMouseEvent* event);
    bool touch(QWidget* widget, QTouchEvent* event);
    bool press(QWidget* widget, QPointF local, int touchId);
    void drag(QWidget* widget, QPointF local);
    void release();

    bool placing() const;
    bool onThumb(qreal designX) const;
    bool inStrip(QWidget* widget, QPointF local) const;
    QPointF designPoint(QWidget* widget, QPointF local) const;
    void showCursor(QWidget* widget) const;

    // A gesture under way: the pointer's design x and the slider's position when it began,
    // and the question it began in, so that it never moves A in the next one.
    struct Drag {
        qreal anchorX;
        int anchorValue;
        int touchId;    // -1 for the mouse
        int question;
        Phase phase;
    };

    Tfm& m_fm;
    QSlider* m_slider;
    QWidget* m_point;
    QWidget* m_line;
    std::optional<Drag> m_drag;
};

#include "pointerplacement.h"

#include "game/controltable.h"
#include "jeu.h"
#include "slider.h"

#include "model/geometry.h"

#include <QMouseEvent>
#include <QSlider>
#include <QTouchEvent>

namespace {

// The free rows a press may miss the slider's 9-pixel box by: above, down from the foot
// of A's letter (row 392); below, as many and one more, well clear of "Précision".
constexpr int stripAbove = 7;
constexpr int stripBelow = 8;

constexpr int noTouch = -1;

} // namespace

PointerPlacement::PointerPlacement(Tfm& fm)
    : QObject(&fm)
    , m_fm(fm)
    , m_slider(static_cast<QSlider*>(fm.control(Control::potard)))
    , m_point(fm.control(Control::pt))
    , m_line(fm.control(Control::dg))
{
    // The window itself catches presses in the strip around the slider.
    for (QWidget* widget : {m_point, m_line, static_cast<QWidget*>(m_slider), static_cast<QWidget*>(&fm)}) {
        widget->setAttribute(Qt::WA_AcceptTouchEvents);
        widget->installEventFilter(this);
    }
    // Pointer moves over A and the line, to show whether they can be dragged.
    m_point->setMouseTracking(true);
    m_line->setMouseTracking(true);
    // The labelled ticks stand on the line's graduations: a press there is one on the line.
    for (Control tick : {Control::g01, Control::g02, Control::g03, Control::g04})
        fm.control(tick)->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool PointerPlacement::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouse(widget, static_cast<QMouseEvent*>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touch(widget, static_cast<QTouchEvent*>(event));
    case QEvent::Enter:
        showCursor(widget);
        return false;
    default:
        return false;
    }
}

bool PointerPlacement::mouse(QWidget* widget, QMouseEvent* event)
{
    const bool mouseDrag = m_drag && m_drag->touchId == noTouch;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (mouseDrag) {
            drag(widget, event->position());
            return true;
        }
        showCursor(widget);
        return false;
    case QEvent::MouseButtonRelease:
        if (!mouseDrag || event->button() != Qt::LeftButton)
            return false;
        release();
        return true;
    default:
        // A press, or the second press of a double click. A mouse drag still under way lost
        // its release (to another window, say): this press ends it.
        if (mouseDrag)
            release();
        if (m_drag)
            return true;
        return event->button() == Qt::LeftButton && press(widget, event->position(), noTouch);
    }
}

bool PointerPlacement::touch(QWidget* widget, QTouchEvent* event)
{
    if (event->type() == QEvent::TouchBegin) {
        // Unanswered, the touch comes back as a mouse press on whatever lies there.
        if (m_drag || event->points().isEmpty())
            return false;
        const QEventPoint& point = event->points().constFirst();
        const bool taken = press(widget, point.position(), point.id());
        event->setAccepted(taken);
        return taken;
    }
    if (!m_drag || m_drag->touchId == noTouch)
        return false;
    if (event->type() == QEvent::TouchCancel) {
        release();
        return true;
    }
    for (const QEventPoint& point : event->points()) {
        if (point.id() != m_drag->touchId)
            continue;
        drag(widget, point.position());
        if (point.state() == QEventPoint::Released && m_drag)
            release();
        break;
    }
    if (event->type() == QEvent::TouchEnd && m_drag)
        release();
    return true;
}

bool PointerPlacement::press(QWidget* widget, QPointF local, int touchId)
{
    int position = m_slider->value();
    const qreal x = designPoint(widget, local).x();
    if (widget == m_point || widget == m_line) {
        if (!placing())
            return false;
        if (widget == m_line)
            position = positionUnderPointer(x);
    } else {
        if (widget == &m_fm && !inStrip(widget, local))
            return false;
        if (!onThumb(x))
            position = positionUnderPointer(x);
    }
    const GameState& state = m_fm.game().state();
    m_drag = Drag{x, position, touchId, state.questionIndex, state.phase};
    // The keyboard follows, so that the arrows then nudge A.
    m_slider->setFocus(Qt::MouseFocusReason);
    m_slider->setSliderDown(true);
    m_slider->setSliderPosition(position);
    return true;
}

void PointerPlacement::drag(QWidget* widget, QPointF local)
{
    const GameState& state = m_fm.game().state();
    if (state.questionIndex != m_drag->question || state.phase != m_drag->phase || !m_slider->isVisible()) {
        release();
        return;
    }
    const qreal moved = designPoint(widget, local).x() - m_drag->anchorX;
    m_slider->setSliderPosition(m_drag->anchorValue + qRound(moved));
}

void PointerPlacement::release()
{
    m_drag.reset();
    m_slider->setSliderDown(false);
}

bool PointerPlacement::placing() const
{
    const GameState& state = m_fm.game().state();
    return state.phase == Phase::asking && m_fm.game().currentQuestion().isPlacing();
}

bool PointerPlacement::onThumb(qreal designX) const
{
    const qreal column = designX - controlRow(Control::potard).left - m_slider->value();
    return column >= -Slider::thumbHalfWidth && column < Slider::thumbHalfWidth;
}

// Only a press on the window's own background: one on a picture lying over the strip
// belongs to that picture.
bool PointerPlacement::inStrip(QWidget* widget, QPointF local) const
{
    if (!m_slider->isVisible() || m_fm.childAt(widget->mapTo(&m_fm, local).toPoint()))
        return false;
    const ControlRow& box = controlRow(Control::potard);
    const QPointF design = designPoint(widget, local);
    return design.x() >= box.left && design.x() < box.left + box.width && design.y() >= box.top - stripAbove
           && design.y() < box.top + box.height + stripBelow;
}

QPointF PointerPlacement::designPoint(QWidget* widget, QPointF local) const
{
    return m_fm.designPoint(widget->mapTo(&m_fm, local));
}

void PointerPlacement::showCursor(QWidget* widget) const
{
    if (widget != m_point && widget != m_line)
        return;
    const Qt::CursorShape shape = placing() ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (widget->cursor().shape() != shape)
        widget->setCursor(shape);
}

#include "handinput.h"

#include "game/clickguard.h"
#include "game/placement.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

#include <optional>

namespace {

std::optional<SliderKey> sliderKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return SliderKey::left;
    case Qt::Key_Right: return SliderKey::right;
    case Qt::Key_Down: return SliderKey::down;
    case Qt::Key_Up: return SliderKey::up;
    case Qt::Key_PageDown: return SliderKey::pageDown;
    case Qt::Key_PageUp: return SliderKey::pageUp;
    case Qt::Key_Home: return SliderKey::home;
    case Qt::Key_End: return SliderKey::end;
    default: return std::nullopt;
    }
}

PointerKind kindOf(const QPointingDevice* device)
{
    if (!device)
        return PointerKind::mouse;
    switch (device->pointerType()) {
    case QPointingDevice::PointerType::Pen:
    case QPointingDevice::PointerType::Eraser:
        return PointerKind::pen;
    case QPointingDevice::PointerType::Finger:
        return PointerKind::touch;
    default:
        return PointerKind::mouse;
    }
}

} // namespace

HandInput::HandInput(const Watched& watched, std::function<QPointF(QPointF)> toDesign, Placement& placement,
                     ClickGuard& clickGuard)
    : QObject(watched.window)
    , m_watched(watched)
    , m_toDesign(std::move(toDesign))
    , m_placement(placement)
    , m_clickGuard(clickGuard)
{
    m_watched.window->setAttribute(Qt::WA_AcceptTouchEvents);
    // Pointer moves over A and the line, to show whether they can be dragged.
    m_watched.window->setMouseTracking(true);
    m_watched.slider->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QObject* object : {static_cast<QObject*>(m_watched.window), static_cast<QObject*>(m_watched.slider),
                            static_cast<QObject*>(m_watched.valid), static_cast<QObject*>(m_watched.ok)})
        object->installEventFilter(this);
    m_clickGuard.setInterval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool HandInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched.valid || watched == m_watched.ok)
        return button(watched, event);
    if (watched == m_watched.slider)
        return event->type() == QEvent::KeyPress && key(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouse(static_cast<QMouseEvent*>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touch(static_cast<QTouchEvent*>(event));
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

bool HandInput::wheel(QWheelEvent* event)
{
    // Whole notches of 120; a touchpad's small steps add up to one.
    m_wheelTurn += event->angleDelta().y();
    const int notches = m_wheelTurn / QWheelEvent::DefaultDeltasPerStep;
    m_wheelTurn %= QWheelEvent::DefaultDeltasPerStep;
    const QPointF at = m_toDesign(event->position());
    return m_placement.wheel(at.x(), at.y(), notches);
}

Pointer HandInput::pointer(QMouseEvent* event) const
{
    const QPointF at = m_toDesign(event->position());
    return {kindOf(event->pointingDevice()), 0, at.x(), at.y()};
}

// The platform's drag distance is in the window's pixels.
void HandInput::updateDragDistance()
{
    const qreal distance = QGuiApplication::styleHints()->startDragDistance();
    m_placement.setDragDistance(m_toDesign(QPointF(distance, 0)).x() - m_toDesign(QPointF(0, 0)).x());
}

bool HandInput::mouse(QMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (m_placement.move(pointer(event)))
            return true;
        showCursor(event->position());
        return false;
    case QEvent::MouseButtonRelease:
        return event->button() == Qt::LeftButton && m_placement.release(pointer(event));
    default:
        // A press, or the second press of a double click.
        if (event->button() != Qt::LeftButton)
            return m_placement.dragging();
        updateDragDistance();
        return m_placement.press(pointer(event));
    }
}

bool HandInput::touch(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        m_placement.cancel();
        return true;
    }
    const PointerKind kind = kindOf(event->pointingDevice());
    bool taken = false;
    for (const QEventPoint& point : event->points()) {
        const QPointF at = m_toDesign(point.position());
        const Pointer finger{kind, point.id(), at.x(), at.y()};
        switch (point.state()) {
        case QEventPoint::Pressed:
            updateDragDistance();
            taken = m_placement.press(finger) || taken;
            break;
        case QEventPoint::Released:
            taken = m_placement.release(finger) || taken;
            break;
        default:
            taken = m_placement.move(finger) || taken;
            break;
        }
    }
    // Unanswered, the touch comes back as a mouse press on whatever lies there.
    event->setAccepted(taken);
    return taken;
}

bool HandInput::key(QEvent* event)
{
    const auto* press = static_cast<QKeyEvent*>(event);
    const std::optional<SliderKey> key = sliderKey(press->key());
    return key && m_placement.key(*key, press->modifiers().testFlag(Qt::ControlModifier));
}

bool HandInput::button(QObject* watched, QEvent* event)
{
    // A tap comes as these mouse events too, timed by the touch screen.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        m_dropping = m_clickGuard.takesPress(press->timestamp()) ? nullptr : watched;
        return m_dropping == watched;
    }
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() != Qt::LeftButton)
            return false;
        if (m_dropping == watched) {
            m_dropping = nullptr;
            return true;
        }
        // The button clicks on this release: it was pressed and the pointer is still on it.
        const auto* button = static_cast<QAbstractButton*>(watched);
        if (button->isDown() && button->rect().contains(release->position().toPoint()))
            m_clickGuard.clicked(release->timestamp());
        return false;
    }
    default:
        return false;
    }
}

void HandInput::showCursor(QPointF local) const
{
    const QPointF at = m_toDesign(local);
    const Qt::CursorShape shape =
        m_placement.cursorAt(at.x(), at.y()) == Cursor::horizontalMove ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (m_watched.window->cursor().shape() != shape)
        m_watched.window->setCursor(shape);
}

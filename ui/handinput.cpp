#include "handinput.h"

#include "game/gamecontroller.h"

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

std::optional<Key> sliderKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return Key::left;
    case Qt::Key_Right: return Key::right;
    case Qt::Key_Down: return Key::down;
    case Qt::Key_Up: return Key::up;
    case Qt::Key_PageDown: return Key::pageDown;
    case Qt::Key_PageUp: return Key::pageUp;
    case Qt::Key_Home: return Key::home;
    case Qt::Key_End: return Key::end;
    default: return std::nullopt;
    }
}

// The keypad's decimal key types "." on many layouts, "," on others.
bool keypadDecimal(const QKeyEvent* event)
{
    return (event->modifiers() & Qt::KeypadModifier)
           && (event->text() == QLatin1String(".") || event->text() == QLatin1String(","));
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

HandInput::HandInput(const Watched& watched, std::function<QPointF(QPointF)> toDesign, GameController& game)
    : QObject(watched.window)
    , m_watched(watched)
    , m_toDesign(std::move(toDesign))
    , m_game(game)
{
    m_watched.window->setAttribute(Qt::WA_AcceptTouchEvents);
    // Pointer moves over A and the line, to show whether they can be dragged.
    m_watched.window->setMouseTracking(true);
    m_watched.slider->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QObject* object : {static_cast<QObject*>(m_watched.window), static_cast<QObject*>(m_watched.slider),
                            static_cast<QObject*>(m_watched.answerBox), static_cast<QObject*>(m_watched.valid),
                            static_cast<QObject*>(m_watched.ok)})
        object->installEventFilter(this);
    m_game.setDoubleClickInterval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

double HandInput::takeClickTime(const QObject* button)
{
    const double time = m_clicking == button ? m_clickTime : -1;
    m_clicking = nullptr;
    return time;
}

bool HandInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched.valid || watched == m_watched.ok)
        return button(watched, event);
    if (watched == m_watched.slider || watched == m_watched.answerBox)
        return event->type() == QEvent::KeyPress && key(watched, static_cast<QKeyEvent*>(event));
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
    return m_game.wheel(at.x(), at.y(), notches);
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
    m_game.setDragDistance(m_toDesign(QPointF(distance, 0)).x() - m_toDesign(QPointF(0, 0)).x());
}

bool HandInput::mouse(QMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (m_game.pointer(PointerPhase::move, pointer(event)))
            return true;
        showCursor(event->position());
        return false;
    case QEvent::MouseButtonRelease:
        return event->button() == Qt::LeftButton && m_game.pointer(PointerPhase::release, pointer(event));
    default:
        // A press, or the second press of a double click; another button is kept from the
        // window while A is dragged.
        if (event->button() != Qt::LeftButton)
            return m_game.dragging();
        updateDragDistance();
        return m_game.pointer(PointerPhase::press, pointer(event));
    }
}

bool HandInput::touch(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return m_game.pointer(PointerPhase::cancel, {kindOf(event->pointingDevice()), 0, 0, 0});
    const PointerKind kind = kindOf(event->pointingDevice());
    bool taken = false;
    for (const QEventPoint& point : event->points()) {
        const QPointF at = m_toDesign(point.position());
        const Pointer finger{kind, point.id(), at.x(), at.y()};
        const PointerPhase phase = point.state() == QEventPoint::Pressed    ? PointerPhase::press
                                   : point.state() == QEventPoint::Released ? PointerPhase::release
                                                                            : PointerPhase::move;
        if (phase == PointerPhase::press)
            updateDragDistance();
        taken = m_game.pointer(phase, finger) || taken;
    }
    // Unanswered, the touch comes back as a mouse press on whatever lies there.
    event->setAccepted(taken);
    return taken;
}

bool HandInput::key(QObject* watched, QKeyEvent* event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    if (watched == m_watched.answerBox)
        return keypadDecimal(event) && m_game.key(Key::keypadDecimal, control, Control::rep);
    const std::optional<Key> key = sliderKey(event->key());
    return key && m_game.key(*key, control, Control::potard);
}

bool HandInput::button(QObject* watched, QEvent* event)
{
    const Control control = watched == m_watched.valid ? Control::valid : Control::ok;
    // A tap comes as these mouse events too, timed by the touch screen.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A press the game drops never reaches the button, which then never clicks.
        return press->button() == Qt::LeftButton && !m_game.buttonPress(control, press->timestamp());
    }
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        // The button clicks on this release: it was pressed and the pointer is still on it.
        const auto* button = static_cast<QAbstractButton*>(watched);
        if (release->button() == Qt::LeftButton && button->isDown()
            && button->rect().contains(release->position().toPoint())) {
            m_clicking = watched;
            m_clickTime = release->timestamp();
        }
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
        m_game.cursorAt(at.x(), at.y()) == Cursor::horizontalMove ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (m_watched.window->cursor().shape() != shape)
        m_watched.window->setCursor(shape);
}

#include "clickguard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

ClickGuard::ClickGuard(std::initializer_list<QAbstractButton*> buttons, QObject* parent)
    : QObject(parent)
{
    for (QAbstractButton* button : buttons)
        button->installEventFilter(this);
}

bool ClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    // A tap comes as these mouse events too, timed by the touch screen.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<QMouseEvent*>(event);
        const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // A time before the last click comes from another clock (another device): it counts.
        if (press->button() == Qt::LeftButton && m_lastClick && press->timestamp() >= *m_lastClick
            && press->timestamp() - *m_lastClick < interval) {
            m_dropping = watched;
            return true;
        }
        m_dropping = nullptr;
        return false;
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
            m_lastClick = release->timestamp();
        return false;
    }
    default:
        return false;
    }
}

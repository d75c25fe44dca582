#include "messagebox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QWindow>

#include <algorithm>

MessageBox::MessageBox(QWidget* window, std::function<QRect()> place, std::function<void()> answered)
    : QObject(window)
    , m_window(window)
    , m_place(std::move(place))
    , m_answered(std::move(answered))
{
}

void MessageBox::open(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, m_window);
    // A dialog is a window of its own and does not inherit the pupil-sized font nor the colours.
    box->setFont(m_window->font());
    box->setPalette(m_window->palette());
    widen(*box);
    // Not a modal dialog: the platform would then refuse to close the window behind it. The
    // window ignores the pupil's input itself until OK.
    box->setWindowModality(Qt::NonModal);
    m_box = box;
    qApp->installEventFilter(this);
    connect(box, &QDialog::finished, this, &MessageBox::finished);
    box->show();
    placeBox(*box);
    box->activateWindow();
}

void MessageBox::close()
{
    if (!m_box)
        return;
    qApp->removeEventFilter(this);
    m_box->disconnect(this);
    m_box->close();
    m_box->deleteLater();
}

void MessageBox::finished()
{
    qApp->removeEventFilter(this);
    m_box->deleteLater();
    m_box = nullptr;
    // Take the keyboard back: not every window manager hands it to the window a closed box leaves.
    if (m_window->isVisible())
        m_window->activateWindow();
    m_answered();
}

// At the top of the place the game keeps for messages, under the line, centred across it.
// The box sizes itself as it shows (and again on every layout), so its width comes from
// its content: a spacer as wide as the place, which also leaves room for its whole title.
void MessageBox::widen(QMessageBox& box) const
{
    auto* grid = static_cast<QGridLayout*>(box.layout());
    const QMargins margins = grid->contentsMargins();
    // The box's own columns keep a spacing beside the spacer.
    const int room = m_place().width() - margins.left() - margins.right() - std::max(0, grid->horizontalSpacing());
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// A window's place is its frame's: the window manager's title bar at the place's top too. The
// frame is known only once the box is on screen, so this comes again when it is activated.
void MessageBox::placeBox(QMessageBox& box) const
{
    const QRect place = m_place();
    const QPoint frame = m_window->mapToGlobal(
        QPoint(place.left() + std::max(0, place.width() - box.frameGeometry().width()) / 2, place.top()));
    box.move(frame);
    // Where the platform puts a window's client area at the point moved to.
    if (!box.windowHandle()->frameMargins().isNull())
        box.windowHandle()->setFramePosition(frame);
}

bool MessageBox::eventFilter(QObject* watched, QEvent* event)
{
    // The window restored or brought back while a message waits: the keyboard goes to the message.
    if (event->type() == QEvent::WindowActivate && m_box && watched == m_box) {
        placeBox(*m_box);
        return false;
    }
    if (event->type() == QEvent::WindowActivate && watched == m_window && m_box) {
        QMetaObject::invokeMethod(m_box, &QWidget::activateWindow, Qt::QueuedConnection);
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
        break;
    default:
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    const bool windows = watched == static_cast<QObject*>(m_window->windowHandle())
                         || (widget && widget->window() == m_window);
    if (!windows || !m_box)
        return false;
    // As with a modal message: the box comes back to the front and the window takes nothing.
    if (event->type() == QEvent::MouseButtonPress) {
        m_box->raise();
        m_box->activateWindow();
    }
    return true;
}

/*
 * Clicks the button on Return or Enter and leaves other keys to QPushButton.
 */
#include "pushbutton.h"

#include <QKeyEvent>

PushButton::PushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter carries KeypadModifier, which the test therefore ignores.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier))
        click();
    else
        QPushButton::keyPressEvent(event);
}

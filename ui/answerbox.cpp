#include "answerbox.h"

#include <QKeyEvent>

AnswerBox::AnswerBox(QWidget* parent)
    : QLineEdit(parent)
{
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    // The keypad's decimal key types "." on many layouts, "," on others; both become ",".
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier)
                               && (event->text() == QLatin1String(".") || event->text() == QLatin1String(","));
    if (keypadDecimal && !isReadOnly()) {
        insert(QStringLiteral(","));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

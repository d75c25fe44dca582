#include "levelbutton.h"

LevelButton::LevelButton(QWidget* parent)
    : QRadioButton(parent)
{
}

void LevelButton::check()
{
    m_byGame = true;
    setChecked(true);
    m_byGame = false;
}

void LevelButton::uncheck()
{
    // An exclusive radio button silently refuses to be unchecked; it stays exclusive so
    // that screen readers still present it as a radio button.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

bool LevelButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void LevelButton::checkStateSet()
{
    QRadioButton::checkStateSet();
    // Neither a click (which never comes here) nor the game: checked from outside, as a
    // screen reader's "Toggle" does. Once the check is done, it is the pupil's click.
    if (isChecked() && !m_byGame)
        QMetaObject::invokeMethod(this, &QAbstractButton::click, Qt::QueuedConnection);
}

#include "levelbutton.h"

LevelButton::LevelButton(QWidget* parent)
    : QRadioButton(parent)
{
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

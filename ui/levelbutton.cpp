#include "levelbutton.h"

LevelButton::LevelButton(QWidget* parent)
    : QRadioButton(parent)
{
    // Exclusive radio buttons silently refuse to be unchecked.
    setAutoExclusive(false);
}

bool LevelButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

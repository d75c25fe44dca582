#include "jar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

Jar::Jar(QWidget* parent)
    : QProgressBar(parent)
{
}

void Jar::paintEvent(QPaintEvent* event)
{
    if (value() > minimum()) {
        QProgressBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_ProgressBarGroove, option);
}

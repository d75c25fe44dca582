#include "jar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

Jar::Jar(QWidget* parent)
    : QProgressBar(parent)
{
}

void Jar::paintEvent(QPaintEvent* event)
{
    if (value() > minimum())
        QProgressBar::paintEvent(event);
    QStylePainter painter(this);
    if (value() == minimum()) {
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_ProgressBarGroove, option);
    }
    // The style's light grey frame is too faint beside the window's face.
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "jar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

Jar::Jar(QWidget* parent)
    : QProgressBar(parent)
{
}

void Jar::setMarks(int marks)
{
    m_marks = marks;
    update();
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
    // A mark at the top of each point's step, a quarter of the width in from both sides.
    const int inset = width() / 4;
    for (int mark = 1; mark <= m_marks; ++mark) {
        const int y = height() - mark * height() / m_marks;
        painter.drawLine(0, y, inset, y);
        painter.drawLine(width() - 1 - inset, y, width() - 1, y);
    }
}

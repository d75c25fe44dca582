#include "levelframe.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>

LevelFrame::LevelFrame(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
}

void LevelFrame::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Fusion's outline as its picture has it, below the title and one pixel in from the
    // left and the top: a faint grey line with rounded corners, a fainter ring inside it
    // and a barely darker face.
    const int titleHeight = std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                                     option.fontMetrics.height());
    const QRectF outline = QRectF(style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this)
                                      .adjusted(1, titleHeight + 4, 0, 0));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
    painter.setBrush(QColor(0, 0, 0, 3));
    painter.drawRoundedRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), 1, 1);
    painter.setPen(QColor(0, 0, 0, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline.adjusted(1.5, 1.5, -1.5, -1.5));
    painter.restore();
    // The title, and its focus frame, as the style draws them.
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

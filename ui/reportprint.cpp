#include "reportprint.h"

#include "appearance.h"

#include "game/reportlines.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr qreal titlePoints = 16;
constexpr qreal linePoints = 11;
constexpr qreal smallestLinePoints = 6;
constexpr qreal shrinkStep = 0.9;
constexpr qreal marginMillimetres = 15;
// Space between two lines, in parts of a line's height.
constexpr qreal lineGap = 0.35;

struct Block {
    QString text;
    QFont font;
};

// Lays the blocks out from the top of the area; returns the height used, painting only when
// a painter is given.
qreal layOut(QPainter& measure, QPainter* paint, const QRectF& area, const std::vector<Block>& blocks)
{
    qreal y = area.top();
    for (const Block& block : blocks) {
        measure.setFont(block.font);
        const QRectF room(area.left(), y, area.width(), area.bottom() - y);
        const QRectF used = measure.boundingRect(room, Qt::TextWordWrap, block.text);
        if (paint) {
            paint->setFont(block.font);
            paint->drawText(room, Qt::TextWordWrap, block.text);
        }
        y += used.height() + QFontMetricsF(block.font, measure.device()).height() * lineGap;
    }
    return y - area.top();
}

} // namespace

void paintReport(QPagedPaintDevice& device, const std::vector<std::string>& lines)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
                          QPageLayout::Millimeter);
    QPainter painter(&device);
    const QRectF area(QPointF(0, 0), QSizeF(painter.viewport().size()));
    QFont font = designFont();
    qreal points = linePoints;
    std::vector<Block> blocks;
    for (;;) {
        blocks.clear();
        QFont title = font;
        title.setPointSizeF(titlePoints * points / linePoints);
        title.setBold(true);
        blocks.push_back({QString::fromUtf8(reportTitle.data(), static_cast<qsizetype>(reportTitle.size())), title});
        QFont text = font;
        text.setPointSizeF(points);
        for (const std::string& line : lines)
            blocks.push_back({QString::fromStdString(line), text});
        if (points <= smallestLinePoints || layOut(painter, nullptr, area, blocks) <= area.height())
            break;
        points *= shrinkStep;
    }
    painter.setPen(Qt::black);
    layOut(painter, &painter, area, blocks);
}

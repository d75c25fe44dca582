#include "assets/artwork.h"

#include "model/geometry.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include <array>

// Everything is painted (with antialiasing off, unless the painter has it on to draw at a
// scale that is no whole number) with shapes whose edges either fall on
// pixel boundaries or cross pixel centres cleanly, so that at ratio 1 each picture has
// exactly its ink colour and transparency, while the slanted strokes are still rasterised
// at the full resolution of denser screens.

namespace {

constexpr QSize tickSize{5, 50};
constexpr QSize markerSize{20, 50};
constexpr int iconSide = 32;

// The axis is two pixels thick, centred on y = 9.
constexpr int axisTop = 8;
constexpr int axisThickness = 2;
constexpr qreal axisMiddle = axisTop + axisThickness / 2.0;

// The arrow head opens a little after the last graduation.
constexpr qreal arrowStart = 885;
constexpr qreal arrowOpening = 4.5;     // above and below the axis' middle
constexpr qreal arrowHalfThickness = 1.5;

// Tick: a bar three pixels wide with a clear column either side.
constexpr QRect tickBar{1, 0, 3, tickSize.height()};

// The cross fills rows 0 to 20 and is centred on x = 10, y = 10: between columns 9 and
// 10, where the geometry expects the point to be. Each stroke covers three pixels per row.
constexpr QRectF crossArea{0, 0, 20, 21};
constexpr qreal crossCentre = 10;
constexpr qreal crossHalfWidth = 1.5;

// The band of half-thickness `offset` around the segment from `from` to `to`.
QPolygonF band(QPointF from, QPointF to, QPointF offset)
{
    return QPolygonF{from - offset, from + offset, to + offset, to - offset};
}

void paintLine(QPainter& painter)
{
    painter.drawRect(QRect(1, axisTop, lineWidth - 1, axisThickness));
    for (int j = 0; j < graduationCount; ++j)
        painter.drawRect(QRect(graduationX(j) - lineLeft, 0, 1, lineHeight));

    // Two strokes closing onto the end of the axis, mirror images of each other.
    const QPointF tip(lineWidth, axisMiddle);
    const QPointF thickness(0, arrowHalfThickness);
    painter.drawPolygon(band(QPointF(arrowStart, axisMiddle - arrowOpening), tip, thickness));
    painter.drawPolygon(band(QPointF(arrowStart, axisMiddle + arrowOpening), tip, thickness));
}

void paintMarker(QPainter& painter)
{
    // Each diagonal runs at 45 degrees through the centre and is cut to the cross' area,
    // which leaves two pixels in the top corners and one in the bottom ones.
    const QPolygonF area(crossArea);
    const QPointF width(crossHalfWidth, 0);
    const qreal reach = crossArea.height();
    const QPointF centre(crossCentre, crossCentre);
    const QPointF down(reach, reach);
    const QPointF downLeft(-reach, reach);
    painter.drawPolygon(band(centre - down, centre + down, width).intersected(area));
    painter.drawPolygon(band(centre - downLeft, centre + downLeft, width).intersected(area));

    // A slanted capital A on the bottom rows, its legs meeting at columns 11 and 12.
    constexpr qreal top = 31;
    constexpr qreal bottom = markerSize.height();
    painter.drawPolygon(QPolygonF{{11, top}, {13, top}, {5, bottom}, {2, bottom}});
    painter.drawPolygon(QPolygonF{{11, top}, {13, top}, {17, bottom}, {14, bottom}});
    painter.drawRect(QRectF(7, 41, 6, 3));
}

QImage transparentImage(QSize logicalSize, qreal devicePixelRatio)
{
    QImage image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// A wheel of eight flat-coloured slices around the centre.
void paintPattern(QPainter& painter)
{
    static const std::array<QColor, 8> colours{
        QColor(220, 30, 40), QColor(250, 140, 20), QColor(250, 215, 30), QColor(60, 170, 60),
        QColor(30, 170, 190), QColor(40, 80, 200), QColor(120, 50, 170), QColor(210, 60, 150),
    };
    constexpr int h = iconSide / 2;
    static const std::array<QPointF, 8> rim{
        QPointF(0, 0), QPointF(h, 0), QPointF(iconSide, 0), QPointF(iconSide, h),
        QPointF(iconSide, iconSide), QPointF(h, iconSide), QPointF(0, iconSide), QPointF(0, h),
    };
    const QPointF centre(h, h);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        painter.setBrush(colours[i]);
        painter.drawPolygon(QPolygonF{centre, rim[i], rim[(i + 1) % rim.size()]});
    }
}

void paintProgramIcon(QPainter& painter)
{
    paintPattern(painter);
    painter.fillRect(QRect(8, 8, 16, 16), Qt::black);
    // A blocky 6, two pixels thick, centred in the square.
    const QColor green(0, 255, 0);
    for (const QRect& part : {QRect(13, 10, 6, 2), QRect(12, 11, 2, 10), QRect(13, 15, 6, 2),
                              QRect(18, 16, 2, 5), QRect(13, 20, 6, 2)})
        painter.fillRect(part, green);
}

QImage iconImage(void (*paint)(QPainter&), qreal devicePixelRatio)
{
    QImage image = transparentImage({iconSide, iconSide}, devicePixelRatio);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

// Drawn twice so that denser screens get a sharp icon rather than an enlarged one.
QIcon icon(void (*paint)(QPainter&))
{
    QIcon result;
    for (const qreal ratio : {1.0, 2.0})
        result.addPixmap(QPixmap::fromImage(iconImage(paint, ratio)));
    return result;
}

} // namespace

QSize artworkSize(Artwork artwork)
{
    switch (artwork) {
    case Artwork::line:
        return {lineWidth, lineHeight};
    case Artwork::tick:
        return tickSize;
    case Artwork::marker:
    case Artwork::correctionMarker:
        return markerSize;
    }
    return {};
}

void paintArtwork(QPainter& painter, Artwork artwork)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(artwork == Artwork::correctionMarker ? QColor(255, 0, 0) : QColor(Qt::black));
    switch (artwork) {
    case Artwork::line:
        paintLine(painter);
        break;
    case Artwork::tick:
        painter.drawRect(tickBar);
        break;
    case Artwork::marker:
    case Artwork::correctionMarker:
        paintMarker(painter);
        break;
    }
    painter.restore();
}

QImage artworkImage(Artwork artwork, qreal devicePixelRatio)
{
    QImage image = transparentImage(artworkSize(artwork), devicePixelRatio);
    QPainter painter(&image);
    paintArtwork(painter, artwork);
    painter.end();
    return image;
}

QImage windowIconImage()
{
    return iconImage(paintPattern, 1.0);
}

QImage programIconImage(qreal devicePixelRatio)
{
    return iconImage(paintProgramIcon, devicePixelRatio);
}

QIcon windowIcon()
{
    return icon(paintPattern);
}

QIcon programIcon()
{
    return icon(paintProgramIcon);
}

#include "assets/artwork.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRect>

#include <array>

// Everything is painted with shapes whose edges either fall on pixel boundaries or cross
// pixel centres cleanly, with antialiasing off unless the painter has it on to draw at a
// scale that is no whole number, so that at ratio 1 each picture has exactly its ink colour
// and transparency, while the slanted strokes are still rasterised at the full resolution
// of denser screens.

namespace {

// Pictures are painted on every repaint of their control: describe each one once.
const Drawing& drawingOf(Artwork artwork)
{
    static const std::array<Drawing, 6> drawings{
        artworkDrawing(Artwork::line), artworkDrawing(Artwork::tick),
        artworkDrawing(Artwork::marker), artworkDrawing(Artwork::correctionMarker),
        artworkDrawing(Artwork::answerMarker), artworkDrawing(Artwork::speaker),
    };
    return drawings[static_cast<std::size_t>(artwork)];
}

void paintDrawing(QPainter& painter, const Drawing& drawing)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const Shape& shape : drawing.shapes) {
        painter.setBrush(QColor(shape.colour.red, shape.colour.green, shape.colour.blue));
        if (shape.kind == Shape::Kind::rectangle) {
            const Point corner = shape.points[0];
            const Point size = shape.points[1];
            painter.drawRect(QRect(int(corner.x), int(corner.y), int(size.x), int(size.y)));
        } else {
            QPolygonF polygon;
            for (const Point& point : shape.points)
                polygon << QPointF(point.x, point.y);
            painter.drawPolygon(polygon);
        }
    }
    painter.restore();
}

QImage drawingImage(const Drawing& drawing, qreal devicePixelRatio)
{
    QImage image(QSize(drawing.width, drawing.height) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paintDrawing(painter, drawing);
    painter.end();
    return image;
}

// Drawn twice so that denser screens get a sharp icon rather than an enlarged one.
QIcon icon(const Drawing& drawing)
{
    QIcon result;
    for (const qreal ratio : {1.0, 2.0})
        result.addPixmap(QPixmap::fromImage(drawingImage(drawing, ratio)));
    return result;
}

} // namespace

QSize artworkSize(Artwork artwork)
{
    const Drawing& drawing = drawingOf(artwork);
    return {drawing.width, drawing.height};
}

void paintArtwork(QPainter& painter, Artwork artwork)
{
    paintDrawing(painter, drawingOf(artwork));
}

QImage artworkImage(Artwork artwork, qreal devicePixelRatio)
{
    return drawingImage(drawingOf(artwork), devicePixelRatio);
}

QImage windowIconImage()
{
    return drawingImage(windowIconDrawing(), 1.0);
}

QImage programIconImage(qreal devicePixelRatio)
{
    return drawingImage(programIconDrawing(), devicePixelRatio);
}

QIcon windowIcon()
{
    return icon(windowIconDrawing());
}

QIcon programIcon()
{
    return icon(programIconDrawing());
}

#include "ui/picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

Picture::Picture(Artwork artwork, QWidget* parent)
    : QWidget(parent), m_artwork(artwork)
{
    // A press on a picture reaches the window beneath, whose hand input asks the game what it does.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Picture::setScale(qreal scale, QPointF origin)
{
    if (scale == m_scale && origin == m_origin)
        return;
    m_scale = scale;
    m_origin = origin;
    update();
}

void Picture::paintEvent(QPaintEvent* /*event*/)
{
    // Painting through the widget's own painter keeps the slanted strokes at the screen's
    // full resolution; the background is left alone so the picture stays transparent.
    const QSize natural = artworkSize(m_artwork);
    const QSizeF box = QSizeF(size()) / m_scale;
    const qreal shrink = std::min({1.0, box.width() / natural.width(), box.height() / natural.height()});
    QPainter painter(this);
    // At a scale that is no whole number of device pixels, strokes fall between pixels:
    // shaded, they keep their place and their thin graduations, which would otherwise vanish.
    const qreal device = m_scale * devicePixelRatioF();
    const bool shaded = device != std::round(device);
    painter.setRenderHint(QPainter::Antialiasing, shaded);
    painter.translate(m_origin);
    painter.scale(m_scale * shrink, m_scale * shrink);
    paintArtwork(painter, m_artwork);
    // Twice over, a graduation thinner than a pixel and split between two stays dark enough
    // to read (3:1 on the face); whole pixels and the strokes' places are unchanged.
    if (shaded)
        paintArtwork(painter, m_artwork);
}

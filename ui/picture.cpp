#include "ui/picture.h"

#include <QPainter>

#include <algorithm>

Picture::Picture(Artwork artwork, QWidget* parent)
    : QWidget(parent), m_artwork(artwork)
{
}

void Picture::paintEvent(QPaintEvent* /*event*/)
{
    // Painting through the widget's own painter keeps the slanted strokes at the screen's
    // full resolution; the background is left alone so the picture stays transparent.
    const QSize natural = artworkSize(m_artwork);
    const qreal scale = std::min({1.0, qreal(width()) / natural.width(),
                                  qreal(height()) / natural.height()});
    QPainter painter(this);
    painter.scale(scale, scale);
    paintArtwork(painter, m_artwork);
}

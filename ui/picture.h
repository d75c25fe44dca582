#pragma once

#include "assets/artwork.h"

#include <QWidget>

// An image control. It shows its picture at the top-left corner of its box, at natural
// size when it fits and shrunk with its proportions kept when it does not. Nothing is
// painted where the picture is white, so whatever lies beneath shows through.
class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(Artwork artwork, QWidget* parent = nullptr);

    // Window pixels per design pixel, and where the design's top-left corner falls inside
    // the box (less than a pixel off once the box is rounded to whole pixels).
    void setScale(qreal scale, QPointF origin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork m_artwork;
    qreal m_scale = 1.0;
    QPointF m_origin;
};

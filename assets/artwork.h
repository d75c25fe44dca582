#pragma once

#include "assets/drawing.h"

#include <QIcon>
#include <QImage>
#include <QSize>

class QPainter;

// The exercise pictures of drawing.h painted with QPainter, so that they stay sharp at
// any device pixel ratio. Where the pictures are "white" nothing is painted: whatever
// lies beneath shows through.

// Size in logical pixels: line 900 x 20, tick 5 x 50, markers 20 x 50.
QSize artworkSize(Artwork artwork);

// Paints the picture with its top-left corner at (0, 0), in logical pixels, shaded at the
// edges only when the painter's antialiasing is on.
void paintArtwork(QPainter& painter, Artwork artwork);

// The picture rendered on a transparent image of artworkSize() x devicePixelRatio.
QImage artworkImage(Artwork artwork, qreal devicePixelRatio = 1.0);

// 32 x 32 abstract pattern for the window's frame.
QImage windowIconImage();
// The same pattern with a black square bearing a bright green 6, for the program file;
// drawn at 32 x 32 x devicePixelRatio for the larger icons of menus and software centres.
QImage programIconImage(qreal devicePixelRatio = 1.0);

QIcon windowIcon();
QIcon programIcon();

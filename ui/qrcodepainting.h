#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// A QR code of a text (its bytes in UTF-8) filling a square, with the quiet margin a reader
// needs, drawn in black modules on white: sharp at any size, on paper and on screen. False,
// with nothing drawn, when the text is too long for a code.
bool paintQrCode(QPainter& painter, const QRectF& square, const QString& text);

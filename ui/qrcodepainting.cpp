/*
 * Encodes the text with libqrencode and paints the dark modules one rectangle at a time over a
 * white square.
 */
#include "qrcodepainting.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace {

// The margin of white a reader needs around the code, in modules.
constexpr int quietModules = 4;

} // namespace

bool paintQrCode(QPainter& painter, const QRectF& square, const QString& text)
{
    // Version 0 lets the library pick the smallest code that holds the text; the pointer frees the
    // code on either return.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code)
        return false;
    // A code 21 modules wide in a 290-pixel square gives 290 / (21 + 8) = 10 pixels a module.
    const qreal module = square.width() / (code->width + 2 * quietModules);
    painter.save();
    // Smoothed edges would leave pale seams between neighbouring modules.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(square, Qt::white);
    for (int row = 0; row < code->width; ++row) {
        for (int column = 0; column < code->width; ++column) {
            if (code->data[row * code->width + column] & 1) {
                painter.fillRect(QRectF(square.topLeft()
                                            + QPointF((column + quietModules) * module, (row + quietModules) * module),
                                        QSizeF(module, module)),
                                 Qt::black);
            }
        }
    }
    painter.restore();
    return true;
}

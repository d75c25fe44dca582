#pragma once

#include <QImage>
#include <QRect>

// True when some 2 x 2 block of device pixels within the logical rectangle is not uniform,
// i.e. the image is not just a lower-resolution picture with every pixel doubled.
inline bool hasFinerDetail(const QImage& image, QRect logical)
{
    const int ratio = qRound(image.devicePixelRatio());
    for (int y = ratio * logical.top(); y < ratio * (logical.bottom() + 1); y += 2) {
        for (int x = ratio * logical.left(); x < ratio * (logical.right() + 1); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner)
                return true;
        }
    }
    return false;
}

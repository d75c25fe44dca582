#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

// Relative luminance and contrast ratio as WCAG 2 defines them.
inline qreal luminance(QColor c)
{
    const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline qreal contrast(QColor a, QColor b)
{
    const qreal la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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

#pragma once

#include "game/controltable.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

struct DesignRect;

// Where the design stands in its window: grown or shrunk to fill it with its proportions
// kept, centred, then as the pupil zooms. Every position the game knows (Left, slider
// positions) stays in design pixels; this maps a point of the window to the design and back.
class DesignFit {
public:
    static constexpr QSize designSize{designWidth, designHeight};

    // For a window of this size; true when the design's scale or place changed.
    bool fit(QSize window);

    // Ctrl++, Ctrl+- and Ctrl+0, for this session only; fit() again afterwards.
    void zoomIn();
    void zoomOut();
    void resetZoom();

    // Window pixels per design pixel.
    qreal scale() const { return m_scale; }
    QPointF designPoint(QPointF windowPoint) const;
    QPointF windowPoint(QPointF designPoint) const;
    // A place of the design in the window: the whole pixels within it.
    QRect windowRect(const DesignRect& rect) const;

private:
    qreal m_scale = 1.0;
    // Where the design's top left corner stands in the window.
    QPoint m_origin;
    // Of the window's fit: at most 1.
    qreal m_zoom = 1.0;
};

#include "designfit.h"

#include "game/aids.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Zoom steps, and the smallest zoom a pupil can ask for, of the window's fit.
constexpr qreal zoomStep = 1.25;
constexpr qreal smallestZoom = 0.5;

} // namespace

// The design fills the window, as a whiteboard or a small screen needs; a zoom never makes
// it larger than the window. Centred, on a whole pixel so that the controls' edges round
// alike wherever it stands.
bool DesignFit::fit(QSize window)
{
    const qreal filling = std::min(qreal(window.width()) / designSize.width(), qreal(window.height()) / designSize.height());
    const qreal scale = filling * m_zoom;
    const QSizeF margins = (QSizeF(window) - QSizeF(designSize) * scale) / 2;
    const QPoint origin{std::max(0, qRound(margins.width())), std::max(0, qRound(margins.height()))};
    if (std::abs(scale - m_scale) < 1e-9 && origin == m_origin)
        return false;
    m_scale = scale;
    m_origin = origin;
    return true;
}

void DesignFit::zoomIn()
{
    m_zoom = std::min(m_zoom * zoomStep, 1.0);
}

void DesignFit::zoomOut()
{
    m_zoom = std::max(m_zoom / zoomStep, smallestZoom);
}

void DesignFit::resetZoom()
{
    m_zoom = 1.0;
}

QPointF DesignFit::designPoint(QPointF windowPoint) const
{
    return (windowPoint - m_origin) / m_scale;
}

QPointF DesignFit::windowPoint(QPointF designPoint) const
{
    return m_origin + designPoint * m_scale;
}

QRect DesignFit::windowRect(const DesignRect& rect) const
{
    const QPointF from = windowPoint(QPointF(rect.left, rect.top));
    const QPointF to = windowPoint(QPointF(rect.right(), rect.bottom()));
    return QRect(QPoint(qCeil(from.x()), qCeil(from.y())), QPoint(qFloor(to.x()) - 1, qFloor(to.y()) - 1));
}

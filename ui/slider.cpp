#include "slider.h"

#include "appearance.h"

#include "game/palette.h"
#include "game/placement.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// Geometry and look of the slider whatever the desktop's style: the thumb a solid block
// centred on point A, so that positions map to exactly one position a pixel.
class SliderStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    static qreal scaleOf(const QWidget* widget)
    {
        const auto* slider = qobject_cast<const Slider*>(widget);
        return slider ? slider->scale() : 1.0;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_SliderLength)
            return 2 * qRound(thumbHalfWidth * scaleOf(widget));
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || !slider)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QRect box = slider->rect;
        const qreal scale = scaleOf(widget);
        if (sub == SC_SliderHandle)
            return Slider::thumbRect(slider->sliderPosition, scale, box.height()).translated(box.topLeft());
        // The groove, from which QSlider maps pixels to positions, runs from the thumb's
        // left edge at the minimum to its right edge at the maximum.
        if (sub == SC_SliderGroove) {
            const int half = qRound(thumbHalfWidth * scale);
            return {box.x() - half, box.y(), qRound((slider->maximum - slider->minimum) * scale) + 2 * half,
                    box.height()};
        }
        return {};
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_Slider) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QPalette& palette = option->palette;
        const QRect box = option->rect;
        const bool enabled = option->state & State_Enabled;
        const bool focused = option->state & State_HasFocus;

        // A sunken channel across the box, then the thumb over it.
        const QRect channel(box.x(), box.center().y() - 1, box.width(), 3);
        painter->fillRect(channel, palette.color(QPalette::Dark));
        painter->fillRect(channel.adjusted(0, 1, 0, 0), palette.color(QPalette::Shadow));

        const QRect thumb = subControlRect(control, option, SC_SliderHandle, widget);
        const ThumbColours& colours = focused ? thumbWithKeyboard : thumbAtRest;
        const QColor face = enabled ? qColor(colours.face) : palette.color(QPalette::Mid);
        painter->fillRect(thumb, enabled ? qColor(colours.edge) : face.darker(160));
        painter->fillRect(thumb.adjusted(1, 1, -1, -1), face);
        // The notch: two white columns right under A's cross, dark-edged so that it shows
        // against the light channel at the ends of the box too.
        const int notchWidth = std::max(2, qRound(2 * scaleOf(widget)));
        const QRect notch(thumb.center().x() + 1 - notchWidth / 2, thumb.y(), notchWidth, thumb.height());
        painter->fillRect(notch.adjusted(-1, 0, 1, 0), enabled ? qColor(colours.notchRim) : face.darker(220));
        painter->fillRect(notch.adjusted(0, 1, 0, -1), Qt::white);
    }
};

} // namespace

void Slider::setScale(qreal scale)
{
    m_scale = scale;
    update();
}

Slider::Slider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    auto* style = new SliderStyle();
    style->setParent(this);
    setStyle(style);
}

QRect Slider::thumbRect(int position, qreal scale, int height)
{
    const int half = qRound(thumbHalfWidth * scale);
    return {qRound(position * scale) - half, 0, 2 * half, height};
}

#include "slider.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace {

// Geometry and look of the slider whatever the desktop's style: the channel is the whole
// box and the thumb a solid block, so that mouse positions map to exactly one position a pixel.
class SliderStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    static int thumbPixels(const QWidget* widget)
    {
        const auto* slider = qobject_cast<const Slider*>(widget);
        return slider ? slider->thumbPixels() : Slider::thumbWidth;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_SliderLength)
            return thumbPixels(widget);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        if (hint == SH_Slider_PageSetButtons)
            return Qt::NoButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || !slider)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QRect box = slider->rect;
        if (sub == SC_SliderHandle) {
            const int x = sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderPosition,
                                                  box.width() - thumbPixels(widget), slider->upsideDown);
            return {box.x() + x, box.y(), thumbPixels(widget), box.height()};
        }
        if (sub == SC_SliderGroove)
            return box;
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
        const QColor fill = !enabled ? palette.color(QPalette::Mid)
                            : focused ? QColor(0xd0, 0x50, 0x00)
                                      : QColor(0x1f, 0x5f, 0xbf);
        painter->fillRect(thumb, fill.darker(160));
        painter->fillRect(thumb.adjusted(1, 1, -1, -1), fill);
        // A light grip line down the middle shows where the point is taken.
        painter->fillRect(QRect(thumb.center().x(), thumb.y() + 2, 1, thumb.height() - 4), fill.lighter(180));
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

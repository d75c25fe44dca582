#include "captionfit.h"

#include "controlfactory.h"

#include "game/controltable.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// Space kept between a caption and the control that follows it on its row, in design pixels.
constexpr int captionGap = 4;

// Whether the control shows its whole text in its box with the font it has now.
bool textFits(QWidget* widget, int rightLimit)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return label->x() + label->sizeHint().width() <= rightLimit;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->minimumSizeHint().width() <= frame->width();
    // Not its size hint: the style never lets that fall below a width of its own, whatever the
    // caption, which would shrink every caption of a narrow button to nothing.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const QStyle* style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return button->fontMetrics().horizontalAdvance(button->text()) + margin + 2 * frame <= button->width();
    }
    return widget->sizeHint().width() <= widget->width();
}

} // namespace

CaptionFit::CaptionFit(const Controls& controls, const DesignFit& fit)
    : m_controls(controls)
    , m_fit(fit)
{
}

void CaptionFit::fitAll(const QFont& font) const
{
    for (const ControlRow& row : controlTable) {
        if (showsCaption(row.kind))
            fit(row.control, font);
    }
}

void CaptionFit::fit(Control control, const QFont& windowFont) const
{
    QWidget* widget = m_controls[static_cast<std::size_t>(control)];
    if (!widget->isVisibleTo(widget->parentWidget()))
        return;
    const int limit = rightLimit(control);
    auto* label = qobject_cast<QLabel*>(widget);
    QFont font = windowFont;
    for (;;) {
        widget->setFont(font);
        if (label && !label->wordWrap())
            widget->resize(label->sizeHint().width(), widget->height());
        if (font.pixelSize() <= smallestTextPixels || textFits(widget, limit))
            return;
        font.setPixelSize(font.pixelSize() - 1);
    }
}

int CaptionFit::rightLimit(Control control) const
{
    const QWidget* widget = m_controls[static_cast<std::size_t>(control)];
    const QWidget* window = widget->parentWidget();
    int limit = qRound(m_fit.windowPoint(QPointF(designWidth - captionGap, 0)).x());
    for (const ControlRow& row : controlTable) {
        const QWidget* other = m_controls[static_cast<std::size_t>(row.control)];
        if (other == widget || !other->isVisibleTo(window) || row.kind == ControlKind::image
            || other->x() <= widget->x() || other->y() > widget->geometry().bottom()
            || other->geometry().bottom() < widget->y())
            continue;
        limit = std::min(limit, other->x() - qRound(captionGap * m_fit.scale()));
    }
    return limit;
}

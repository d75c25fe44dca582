#pragma once

#include "designfit.h"

#include "game/control.h"

#include <QFont>

#include <array>

class QWidget;

// A caption that does not fit its place is drawn smaller, down to this size.
inline constexpr int smallestTextPixels = 6;

// A caption too wide for its place with the window's font (another font than the design's
// stands in, say) is drawn smaller, down to a least size; nothing moves. A label's place ends
// before the next control shown on its row.
class CaptionFit {
public:
    using Controls = std::array<QWidget*, controlCount>;

    CaptionFit(const Controls& controls, const DesignFit& fit);

    // Every caption shown, at the window's font (the design's at this scale).
    void fitAll(const QFont& font) const;
    void fit(Control control, const QFont& font) const;

private:
    int rightLimit(Control control) const;

    const Controls& m_controls;
    const DesignFit& m_fit;
};

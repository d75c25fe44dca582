#pragma once

#include <QSlider>

// The slider potard: one position per pixel across its 913-pixel box, with a thumb a
// pupil can see and grab although the box is only 9 pixels high. A click on the channel
// brings the thumb there at once and the drag goes on from it.
class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(QWidget* parent = nullptr);

    // Width of the thumb in design pixels; the channel spans the rest, one design pixel a position.
    static constexpr int thumbWidth = 13;

    // Window pixels per design pixel: the thumb grows and shrinks with the window.
    void setScale(qreal scale);
    int thumbPixels() const { return qRound(thumbWidth * m_scale); }

private:
    qreal m_scale = 1.0;
};

#pragma once

#include <QSlider>

// The slider potard: one position per design pixel across its 913-pixel box, with a thumb a
// pupil can see and grab although the box is only 9 pixels high. The thumb is centred on
// point A's cross, which stands between its columns position - 1 and position, and a notch
// there shows where A is. The window's pointer handling decides what a press does.
class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(QWidget* parent = nullptr);

    // In design pixels, the thumb spans columns position - 7 to position + 6, clipped by
    // the box at the ends.
    static constexpr int thumbHalfWidth = 7;
    // The thumb's rectangle in the slider's own pixels.
    static QRect thumbRect(int position, qreal scale, int height);

    // Window pixels per design pixel: the thumb grows and shrinks with the window.
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

private:
    qreal m_scale = 1.0;
};

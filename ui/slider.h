#pragma once

#include <QSlider>

// The slider potard: one position per design pixel across its 913-pixel box, with a thumb a
// pupil can see although the box is only 9 pixels high. The thumb is centred on point A's
// cross, which stands between its columns position - 1 and position, and a notch there
// shows where A is. It takes no pointer and no key itself: the game decides what a press
// or a key does (the window's hand input).
class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(QWidget* parent = nullptr);

    // The thumb's rectangle in the slider's own pixels.
    static QRect thumbRect(int position, qreal scale, int height);

    // Window pixels per design pixel: the thumb grows and shrinks with the window.
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

private:
    qreal m_scale = 1.0;
};

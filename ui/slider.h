#pragma once

#include <QSlider>

// The slider potard: one position per pixel across its 913-pixel box, with a thumb a
// pupil can see and grab although the box is only 9 pixels high. The thumb is centred on
// point A's cross, which stands between its columns position - 1 and position, and a notch
// there shows where A is. The window's pointer handling decides what a press does.
class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(QWidget* parent = nullptr);

    // The thumb spans columns position - 7 to position + 6, clipped by the box at the ends.
    static constexpr int thumbHalfWidth = 7;
    static QRect thumbRect(int position, int height);
};

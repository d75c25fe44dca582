#pragma once

#include <QGroupBox>

// The level frame asklevel: a titled frame whose outline is painted rather than drawn
// from the style's picture, the first picture the window would read: Qt then loads every
// image-format plugin it has, while the pupil waits for the window.
class LevelFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit LevelFrame(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

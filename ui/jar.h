#pragma once

#include <QProgressBar>

// The score jar jarre: a vertical bar that fills upwards in a dark frame, showing only the
// frame when empty (the style would otherwise draw a one-pixel line of the fill colour).
class Jar : public QProgressBar {
    Q_OBJECT

public:
    explicit Jar(QWidget* parent = nullptr);

    // Marks across the jar, one per point, so a pupil counts the score in it; 0 for none.
    void setMarks(int marks);
    int marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_marks = 0;
};

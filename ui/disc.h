#pragma once

#include <QColor>
#include <QWidget>

// The precision disc preciz: a circle filled with one colour.
class Disc : public QWidget {
    Q_OBJECT

public:
    explicit Disc(QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour = Qt::red;
};

// The cost of one step of the slider potard through the real window, against a bare slider
// of the same size in a window of the same size: 900 one-position key moves a round, each
// drawn and sent to the X server before the next, the two windows taking turns. Then the
// same for a drag: point A itself dragged by the mouse one pixel a move, against the bare
// slider's thumb.
//   sliderstep ROUNDS
#include "stats.h"

#include "seeds.h"

#include "game/control.h"
#include "model/geometry.h"
#include "ui/jeu.h"
#include "ui/slider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Counts the paints a widget receives, to show that every step is really drawn.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget)
    {
        widget->installEventFilter(this);
    }

    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    int m_paints = 0;
};

// Moves the slider across its whole range by single key presses sent to the window, each
// painted and flushed; returns microseconds a step.
double stepAcross(QWidget& window, const QSlider& slider)
{
    const Qt::Key key = slider.value() == 0 ? Qt::Key_Right : Qt::Key_Left;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < sliderMaximum; ++i) {
        QTest::keyClick(window.windowHandle(), key);
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0 / sliderMaximum;
}

// Holds the mouse button down at `grab` and drags across the whole range, one pixel a
// move, each painted and flushed; returns microseconds a pixel.
double dragAcross(QWidget& window, QPoint grab, bool rightwards)
{
    QWindow* handle = window.windowHandle();
    const int direction = rightwards ? 1 : -1;
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= sliderMaximum; ++i) {
        QTest::mouseMove(handle, grab + QPoint(direction * i, 0));
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }
    const double perPixel = static_cast<double>(timer.nsecsElapsed()) / 1000.0 / sliderMaximum;
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grab + QPoint(direction * sliderMaximum, 0));
    return perPixel;
}

struct Measures {
    std::vector<double> program;
    std::vector<double> baseline;
};

// Takes both measures each round, the program's first in even rounds so that neither
// always runs on a warmer machine; checks the program after each round.
Measures alternate(int rounds, const std::function<double()>& program, const std::function<double()>& baseline,
                   const std::function<void()>& check)
{
    Measures measures;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            measures.program.push_back(program());
            measures.baseline.push_back(baseline());
        } else {
            measures.baseline.push_back(baseline());
            measures.program.push_back(program());
        }
        check();
    }
    return measures;
}

void report(const char* title, const std::string& unit, const Measures& measures, const char* program,
            const char* baseline)
{
    std::printf("%s (%d moves a round):\n", title, sliderMaximum);
    printFigures("  " + unit + ", " + program, measures.program, "us");
    printFigures("  " + unit + ", " + baseline, measures.baseline, "us");
    printRatio("  " + unit + ", ratio", measures.program, measures.baseline, 1.5);
}

double perMove(int paints, int rounds)
{
    return double(paints) / (rounds * sliderMaximum);
}

void require(bool condition, const char* what)
{
    if (!condition)
        qFatal("sliderstep: %s", what);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 0;
    require(rounds > 0, "usage: sliderstep ROUNDS");

    // The window at a Placing question, the keyboard on potard, as after "Nouvelle série".
    FixedSeedRandom random(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); }));
    Tfm fm(random);
    fm.move(0, 0);
    fm.show();
    static_cast<QAbstractButton*>(fm.control(Control::level1))->click();
    static_cast<QAbstractButton*>(fm.control(Control::depart))->click();
    auto* potard = static_cast<QSlider*>(fm.control(Control::potard));
    require(QTest::qWaitForWindowExposed(&fm), "the window did not show");
    require(fm.focusWidget() == potard, "the slider does not have the keyboard");

    // The same slider, alone in a window of the same size below it.
    QWidget bare;
    bare.setGeometry(0, fm.height() + 40, fm.width(), fm.height());
    auto* slider = new Slider(&bare);
    slider->setGeometry(potard->geometry());
    slider->setRange(0, sliderMaximum);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    bare.show();
    slider->setFocus();
    require(QTest::qWaitForWindowExposed(&bare), "the bare window did not show");

    const PaintCounter potardPaints(potard);
    const PaintCounter sliderPaints(slider);
    const Measures steps = alternate(
        rounds, [&] { return stepAcross(fm, *potard); }, [&] { return stepAcross(bare, *slider); },
        [&] { require(fm.control(Control::pt)->x() == markerLeftForPosition(potard->value()), "point A did not follow"); });
    report("One slider step by key, painted and flushed", "step", steps, "virgolande window", "bare slider");
    std::printf("  paints a step: potard %.2f, bare slider %.2f\n", perMove(potardPaints.paints(), rounds),
                perMove(sliderPaints.paints(), rounds));

    // Point A taken by its cross, the bare thumb by its notch, each dragged from one end to the other.
    QWidget* pointA = fm.control(Control::pt);
    const PaintCounter pointPaints(pointA);
    const int sliderPaintsByKey = sliderPaints.paints();
    require(slider->value() == potard->value(), "the two sliders are not at the same end");
    const auto across = [](QWidget& window, QPoint grab, const QSlider& moved) {
        return dragAcross(window, grab, moved.value() == 0);
    };
    const Measures drags = alternate(
        rounds,
        [&] { return across(fm, pointA->pos() + QPoint(10, 10), *potard); },
        [&] { return across(bare, slider->pos() + QPoint(slider->value(), slider->height() / 2), *slider); },
        [&] {
            require(potard->value() == 0 || potard->value() == sliderMaximum, "point A did not follow the mouse");
            require(pointA->x() == markerLeftForPosition(potard->value()), "point A left the slider");
            slider->setValue(potard->value());
        });
    std::printf("\n");
    report("One pixel of drag by the mouse, painted and flushed", "pixel", drags, "point A dragged",
           "bare slider's thumb");
    std::printf("  paints a pixel: point A %.2f, bare slider %.2f\n", perMove(pointPaints.paints(), rounds),
                perMove(sliderPaints.paints() - sliderPaintsByKey, rounds));
    return 0;
}

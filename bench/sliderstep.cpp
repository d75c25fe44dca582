// The cost of one step of the slider potard through the real window, against a bare slider
// of the same size in a window of the same size: 900 one-position key moves a round, each
// drawn and sent to the X server before the next, the two windows taking turns.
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
    std::vector<double> program, baseline;
    for (int round = 0; round < rounds; ++round) {
        const bool programFirst = round % 2 == 0;
        const double first = programFirst ? stepAcross(fm, *potard) : stepAcross(bare, *slider);
        const double second = programFirst ? stepAcross(bare, *slider) : stepAcross(fm, *potard);
        program.push_back(programFirst ? first : second);
        baseline.push_back(programFirst ? second : first);
        require(fm.control(Control::pt)->x() == markerLeftForPosition(potard->value()), "point A did not follow");
    }

    std::printf("One slider step by key, painted and flushed (%d steps a round):\n", sliderMaximum);
    printFigures("  step, virgolande window", program, "us");
    printFigures("  step, bare slider", baseline, "us");
    printRatio("  step, ratio", program, baseline, 1.5);
    std::printf("  paints a step: potard %.2f, bare slider %.2f\n",
                double(potardPaints.paints()) / (rounds * sliderMaximum),
                double(sliderPaints.paints()) / (rounds * sliderMaximum));
    return 0;
}

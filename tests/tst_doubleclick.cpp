// Valider and OK share one spot and the next question opens at once: a double click
// there, or a double tap, must judge one question only.
#include "offscreen.h"
#include "seeds.h"
#include "windowdriver.h"

#include <QProgressBar>
#include <QStyleHints>

Q_DECLARE_METATYPE(Hand)
Q_DECLARE_METATYPE(Level)

namespace {

const QString wrong = QStringLiteral("Non, regardez...");

int doubleClickInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// The next question as it opens: nothing answered, A at the start or on its target.
void verifyUntouched(const WindowDriver& pupil)
{
    QCOMPARE(pupil.state().phase, Phase::asking);
    if (pupil.q().isPlacing()) {
        QCOMPARE(pupil.slider()->value(), 0);
        QCOMPARE(pupil.widget(Control::pt)->x(), 62);
    } else {
        QVERIFY(pupil.rep()->text().isEmpty());
        QCOMPARE(pupil.widget(Control::pt)->x(), targetLeft(pupil.q()));
    }
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void setAnswer(WindowDriver& pupil, bool right)
{
    if (pupil.q().isPlacing())
        pupil.dragSliderTo(pupil.targetPosition() + (right ? 0 : minorStepPixels));
    else
        pupil.typeAnswer(right ? QString::fromStdString(abscissaText(pupil.q(), pupil.state().level))
                               : QStringLiteral("?"));
}

// A mouse click with the platform's own times, in milliseconds.
void clickAt(WindowDriver& pupil, QPoint point, int pressTime, int releaseTime)
{
    const QPointF global = pupil.window()->mapToGlobal(QPointF(point));
    qt_handleMouseEvent(pupil.window(), point, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                        pressTime);
    qt_handleMouseEvent(pupil.window(), point, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                        releaseTime);
    QCoreApplication::processEvents();
}

} // namespace

class TestDoubleClick : public QObject {
    Q_OBJECT

private slots:
    void doubleClickJudgesOneQuestion_data();
    void doubleClickJudgesOneQuestion();
    void secondClickCountsAfterTheInterval_data();
    void secondClickCountsAfterTheInterval();
    void secondTapCountsAfterTheInterval();
};

void TestDoubleClick::doubleClickJudgesOneQuestion_data()
{
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("right");   // Valider after a right answer, else OK after a correction
    for (Hand hand : {Hand::mouse, Hand::finger}) {
        for (Level level : {Level::tenths, Level::hundredths, Level::thousandths}) {
            for (bool right : {true, false}) {
                QTest::addRow("%s, level %d, %s", hand == Hand::mouse ? "mouse" : "finger", static_cast<int>(level),
                              right ? "Valider after a right answer" : "OK after a correction")
                    << hand << level << right;
            }
        }
    }
}

void TestDoubleClick::doubleClickJudgesOneQuestion()
{
    // A double click on Valider or OK acts as one click: one question judged, the next one open and untouched.
    QFETCH(Hand, hand);
    QFETCH(Level, level);
    QFETCH(bool, right);
    PlayedWindow session(seedWhere(level, [](const Series&) { return true; }));
    WindowDriver& pupil = session.pupil;
    pupil.start(level);
    const QPoint button = pupil.inWindow(Control::valid, pupil.widget(Control::valid)->rect().center());
    setAnswer(pupil, right);
    if (!right) {
        pupil.tap(hand, button);
        QCOMPARE(pupil.state().phase, Phase::correcting);
        // The pupil reads the correction before going on.
        if (hand == Hand::finger)
            QTest::qWait(doubleClickInterval() + 50);
    }

    pupil.doubleClick(hand, button);

    QCOMPARE(int(pupil.state().questionIndex), 2);
    QCOMPARE(int(pupil.state().score), right ? 1 : 0);
    QCOMPARE(pupil.as<QProgressBar>(Control::jarre)->value(), right ? 1 : 0);
    QCOMPARE(pupil.messages, right ? QStringList() : QStringList{wrong});
    verifyUntouched(pupil);
}

void TestDoubleClick::secondClickCountsAfterTheInterval_data()
{
    QTest::addColumn<int>("gap");     // from the first release to the second press, in ms
    QTest::addColumn<bool>("counts");
    const int interval = doubleClickInterval();
    QTest::newRow("at once") << 0 << false;
    QTest::newRow("half the interval") << interval / 2 << false;
    QTest::newRow("a millisecond short of the interval") << interval - 1 << false;
    QTest::newRow("the interval") << interval << true;
    QTest::newRow("twice the interval") << 2 * interval << true;
}

void TestDoubleClick::secondClickCountsAfterTheInterval()
{
    // A second click within the double-click interval of the first is part of it; one after it is deliberate and judges.
    QFETCH(int, gap);
    QFETCH(bool, counts);
    PlayedWindow session(seedWhere(Level::hundredths, [](const Series& s) { return s[1].isPlacing() && s[2].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::hundredths);
    setAnswer(pupil, true);
    const QPoint button = pupil.inWindow(Control::valid, pupil.widget(Control::valid)->rect().center());
    const int first = QTest::lastMouseTimestamp + 1000;

    clickAt(pupil, button, first, first + 90);
    clickAt(pupil, button, first + 90 + gap, first + 180 + gap);
    QTest::lastMouseTimestamp = first + 1000 + gap;

    QCOMPARE(int(pupil.state().score), 1);
    QCOMPARE(int(pupil.state().questionIndex), 2);
    if (counts) {
        // Validated untouched, question 2 counts A at 0 as on a graduation, elsewhere than its target.
        QCOMPARE(pupil.messages, QStringList{wrong});
        QCOMPARE(pupil.state().phase, Phase::correcting);
        QCOMPARE(pupil.visible(), pupil.expectedVisible());
    } else {
        QVERIFY(pupil.messages.isEmpty());
        verifyUntouched(pupil);
    }
}

void TestDoubleClick::secondTapCountsAfterTheInterval()
{
    // Two taps on Valider a double-click interval apart make two validations.
    PlayedWindow session(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing() && s[2].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    setAnswer(pupil, true);
    const QPoint button = pupil.inWindow(Control::valid, pupil.widget(Control::valid)->rect().center());

    pupil.tap(Hand::finger, button);
    QTest::qWait(doubleClickInterval() + 50);
    pupil.tap(Hand::finger, button);

    QCOMPARE(int(pupil.state().score), 1);
    QCOMPARE(int(pupil.state().questionIndex), 2);
    QCOMPARE(pupil.messages, QStringList{wrong});
    QCOMPARE(pupil.state().phase, Phase::correcting);
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestDoubleClick)
#include "tst_doubleclick.moc"

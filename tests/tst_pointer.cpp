// Point A placed by hand on the real window: dragged itself, by a press on the line, by
// the slider and the strip around it, with a mouse and with a finger; and nothing moved
// by A or the line outside a Placing question.
#include "offscreen.h"
#include "seeds.h"
#include "windowdriver.h"

#include "ui/disc.h"

#include <QImage>
#include <QScopeGuard>

#include <algorithm>
#include <optional>

Q_DECLARE_METATYPE(Hand)

namespace {

const QColor green(0, 255, 0);
const QColor red(255, 0, 0);

struct Session : PlayedWindow {
    explicit Session(std::uint32_t seed)
        : PlayedWindow(seed)
    {
    }

    QColor disc() const { return static_cast<Disc*>(fm.control(Control::preciz))->colour(); }
};

std::uint32_t seedWithFirst(Level level, bool placing)
{
    return seedWhere(level, [placing](const Series& s) { return s[1].isPlacing() == placing; });
}

void addHands(const char* name, const std::function<void(QTestData&)>& row)
{
    for (Hand hand : {Hand::mouse, Hand::finger}) {
        QTestData& data = QTest::addRow("%s, %s", hand == Hand::mouse ? "mouse" : "finger", name) << hand;
        row(data);
    }
}

// The window point on A's cross centre (the right one of its two middle columns), for A's
// left at `left`.
QPoint crossOf(int left)
{
    return {left + 10, 353};
}

} // namespace

class TestPointer : public QObject {
    Q_OBJECT

private slots:
    void handMovesAThroughTheSlider_data();
    void handMovesAThroughTheSlider();
    void nothingMovesOutsideAPlacingQuestion_data();
    void nothingMovesOutsideAPlacingQuestion();
    void pressOnALabelledTickIsOnTheLine_data();
    void pressOnALabelledTickIsOnTheLine();
    void sliderStillMovesDuringACorrection();
    void cursorShowsWhereACanBeDragged();
    void thumbNotchStandsUnderACross_data();
    void thumbNotchStandsUnderACross();
};

void TestPointer::handMovesAThroughTheSlider_data()
{
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<int>("start");      // slider position before the gesture
    QTest::addColumn<QPoint>("pressAt"); // in the window
    QTest::addColumn<int>("dx");         // then dragged by, and released
    QTest::addColumn<int>("afterPress");
    QTest::addColumn<int>("position");
    QTest::addColumn<QColor>("disc");
    QTest::addColumn<bool>("taken");     // the press is the slider's

    // At 130, A's left is 192 and its cross is centred between columns 201 and 202; the
    // thumb covers columns 195 to 208 of the window.
    const auto row = [](const char* name, int start, QPoint at, int dx, int afterPress, int position, QColor disc,
                        bool taken = true) {
        addHands(name, [=](QTestData& data) { data << start << at << dx << afterPress << position << disc << taken; });
    };
    row("A, on its cross", 130, crossOf(192), 30, 130, 160, green);
    row("A, on its letter", 130, QPoint(203, 385), -11, 130, 119, green);
    row("A, on its left edge", 130, QPoint(192, 370), 5, 130, 135, red);
    row("A, on its right edge at the foot", 130, QPoint(216, 399), 27, 130, 157, red);
    row("A, dragged past the left end", 130, crossOf(192), -150, 130, 0, green);
    row("A, dragged past the right end", 850, crossOf(912), 80, 850, 900, green);

    // Graduation 10 at column 292.
    row("line, on a graduation", 130, QPoint(292, 360), 0, 220, 220, green);
    row("line, a pixel left of a graduation", 130, QPoint(291, 360), 0, 219, 219, green);
    row("line, a pixel right of a graduation", 130, QPoint(293, 360), 0, 221, 221, green);
    row("line, between two graduations", 130, QPoint(302, 348), 0, 230, 230, red);
    row("line, then dragged a graduation on", 130, QPoint(292, 366), 20, 220, 240, green);
    row("line, on its left end", 130, QPoint(72, 352), 0, 0, 0, green);
    row("line, on the tip of its arrow", 130, QPoint(976, 352), 0, 900, 900, green);
    row("line, dragged past the left end", 130, QPoint(292, 360), -250, 220, 0, green);

    row("thumb, on its notch", 130, QPoint(202, 404), 0, 130, 130, red);
    row("thumb, on its left edge", 130, QPoint(195, 401), 10, 130, 140, green);
    row("thumb, on its right edge", 130, QPoint(208, 407), -10, 130, 120, green);
    row("channel, a pixel past the thumb", 130, QPoint(209, 404), 0, 137, 137, red);
    row("channel", 130, QPoint(672, 404), 0, 600, 600, green);
    row("channel, then dragged", 130, QPoint(672, 404), -37, 600, 563, red);
    row("channel, at its left end", 600, QPoint(72, 404), 0, 0, 0, green);
    row("channel, at its right end", 130, QPoint(984, 404), 0, 900, 900, green);
    row("channel, dragged past the right end", 130, QPoint(672, 404), 340, 600, 900, green);

    row("strip, just above the box", 130, QPoint(672, 399), 0, 600, 600, green);
    row("strip, at the foot of A's letter", 130, QPoint(672, 393), 0, 600, 600, green);
    row("strip, just below the box", 130, QPoint(672, 409), 0, 600, 600, green);
    row("strip, at its lowest row", 130, QPoint(672, 416), 0, 600, 600, green);
    row("strip, below the thumb", 600, QPoint(668, 412), 20, 600, 620, green);
    row("under the strip", 130, QPoint(672, 417), 40, 130, 130, red, false);
    row("over the strip, on A's letter row", 130, QPoint(672, 392), 40, 130, 130, red, false);
    row("left of the box", 130, QPoint(71, 404), 40, 130, 130, red, false);
    row("right of the box", 130, QPoint(985, 404), -40, 130, 130, red, false);
}

void TestPointer::handMovesAThroughTheSlider()
{
    // A press on A or the thumb takes A where it is, one on the line, the channel or the strip
    // brings A's cross under the pointer; a drag then moves it pixel for pixel, through potardChange.
    QFETCH(Hand, hand);
    QFETCH(int, start);
    QFETCH(QPoint, pressAt);
    QFETCH(int, dx);
    QFETCH(int, afterPress);
    QFETCH(int, position);
    QFETCH(QColor, disc);
    QFETCH(bool, taken);
    Session session(seedWithFirst(Level::hundredths, true));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::hundredths);
    QSlider* slider = pupil.slider();
    QWidget* pointA = pupil.widget(Control::pt);
    slider->setValue(start);
    pupil.widget(Control::valid)->setFocus();
    // A finger is served as touch, not as the mouse Qt would make of an unanswered touch.
    const bool synthesise = QCoreApplication::testAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, hand == Hand::mouse);
    const auto restore = qScopeGuard(
        [synthesise] { QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, synthesise); });

    pupil.press(hand, pressAt);
    QCOMPARE(slider->value(), afterPress);
    QCOMPARE(pointA->x(), afterPress + 62);
    const QPoint releaseAt = pressAt + QPoint(dx, 0);
    pupil.moveTo(hand, pressAt + QPoint(dx / 2, 0));
    if (taken)
        QCOMPARE(slider->value(), std::clamp(afterPress + dx / 2, 0, 900));
    pupil.moveTo(hand, releaseAt);
    pupil.lift(hand, releaseAt);

    QCOMPARE(slider->value(), position);
    QCOMPARE(pointA->x(), position + 62);
    QCOMPARE(session.disc(), disc);
    QCOMPARE(pupil.state().indicator == Indicator::green, disc == green);
    QVERIFY(!slider->isSliderDown());
    QCOMPARE(pupil.state().phase, Phase::asking);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    QVERIFY(pupil.messages.isEmpty());
    // The keyboard follows the hand to the slider, so that the arrows nudge A from there.
    QCOMPARE(QApplication::focusWidget(), taken ? slider : pupil.widget(Control::valid));
}

void TestPointer::pressOnALabelledTickIsOnTheLine_data()
{
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<int>("a");
    for (int a : {1, 4})
        addHands(a == 1 ? "first tick" : "last tick", [a](QTestData& data) { data << a; });
}

void TestPointer::pressOnALabelledTickIsOnTheLine()
{
    // A labelled tick lies over the line: a press on its bar brings A's cross onto its graduation.
    QFETCH(Hand, hand);
    QFETCH(int, a);
    Session session(seedWithFirst(Level::tenths, true));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    const bool synthesise = QCoreApplication::testAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, hand == Hand::mouse);
    const auto restore = qScopeGuard(
        [synthesise] { QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, synthesise); });

    // The tick's bar covers the graduation at its left + 1.
    const int graduation = graduationLeft(a, pupil.q().shift) + 1;
    pupil.tap(hand, QPoint(graduation, 360));

    QCOMPARE(pupil.slider()->value(), positionUnderPointer(graduation));
    QCOMPARE(pupil.widget(Control::pt)->x(), markerLeftForPosition(positionUnderPointer(graduation)));
    QCOMPARE(session.disc(), green);
}

namespace {

// What a press on A or the line could change.
struct Snapshot {
    int position;
    int pointA;
    int correction;
    QColor disc;
    Phase phase;
    int question;
    int score;
    qsizetype messages;
    QString answer;

    explicit Snapshot(const Session& session)
        : position(session.pupil.slider()->value())
        , pointA(session.pupil.widget(Control::pt)->x())
        , correction(session.pupil.widget(Control::pt2)->x())
        , disc(session.disc())
        , phase(session.pupil.state().phase)
        , question(session.pupil.state().questionIndex)
        , score(session.pupil.state().score)
        , messages(session.pupil.messages.size())
        , answer(session.pupil.rep()->text())
    {
    }

    bool operator==(const Snapshot&) const = default;
};

// Presses on A, on the line and, when there is no slider, where its strip would be; each
// dragged by two graduations.
void tryToMoveA(WindowDriver& pupil, Hand hand)
{
    QList<QPoint> points{crossOf(pupil.widget(Control::pt)->x()), QPoint(pupil.widget(Control::pt)->x() + 12, 385),
                         QPoint(292, 360), QPoint(72, 352), QPoint(976, 352)};
    if (!pupil.slider()->isVisible())
        points << QPoint(672, 397) << QPoint(672, 412) << QPoint(672, 404);
    for (QPoint point : points) {
        pupil.press(hand, point);
        pupil.moveTo(hand, point + QPoint(40, 0));
        pupil.lift(hand, point + QPoint(40, 0));
    }
}

} // namespace

void TestPointer::nothingMovesOutsideAPlacingQuestion_data()
{
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<QString>("phase");
    for (const char* phase : {"level choice", "ready", "reading question", "correction of a placing question",
                              "correction of a reading question", "message open", "level choice after a series"})
        addHands(phase, [phase](QTestData& data) { data << QString::fromLatin1(phase); });
}

void TestPointer::nothingMovesOutsideAPlacingQuestion()
{
    // Outside a Placing question being asked, presses and drags on A and the line move nothing and judge nothing.
    QFETCH(Hand, hand);
    QFETCH(QString, phase);
    const bool placing = phase == "correction of a placing question" || phase == "message open";
    Session session(seedWhere(Level::thousandths, [placing](const Series& s) {
        return s[1].isPlacing() == placing && s[2].isPlacing();
    }));
    WindowDriver& pupil = session.pupil;
    if (phase == "ready")
        pupil.chooseLevel(Level::thousandths);
    else if (phase != "level choice")
        pupil.start(Level::thousandths);
    if (phase.startsWith("correction"))
        pupil.giveWrongAnswer();
    if (phase == "level choice after a series") {
        for (int i = 1; i <= 10; ++i)
            pupil.answerRight();
    }
    if (phase == "message open") {
        // The imprecise-placement message blocks the window, whose question stays open behind it.
        std::optional<Snapshot> whileOpen;
        pupil.whileMessageOpen = [&](const QString&) {
            whileOpen.emplace(session);
            tryToMoveA(pupil, hand);
        };
        pupil.dragSliderTo(pupil.targetPosition() + 5);
        pupil.click(Control::valid);
        QCOMPARE(pupil.messages.size(), 1);
        QVERIFY(whileOpen && Snapshot(session) == *whileOpen);
        QCOMPARE(pupil.visible(), pupil.expectedVisible());
        return;
    }
    const Snapshot before(session);

    tryToMoveA(pupil, hand);

    QVERIFY(Snapshot(session) == before);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    QVERIFY(!pupil.slider()->isSliderDown());
}

void TestPointer::sliderStillMovesDuringACorrection()
{
    // While the correction shows, the slider still moves A (A and the line do not), and nothing is judged.
    Session session(seedWithFirst(Level::tenths, true));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    pupil.giveWrongAnswer();
    const int correction = pupil.widget(Control::pt2)->x();

    pupil.dragSliderTo(pupil.targetPosition() - 60);
    QCOMPARE(pupil.widget(Control::pt)->x(), pupil.targetPosition() - 60 + 62);
    pupil.tap(Hand::finger, pupil.inWindow(Control::potard, QPoint(300, 4)));
    QCOMPARE(pupil.slider()->value(), 300);
    QCOMPARE(pupil.widget(Control::pt)->x(), 362);

    QCOMPARE(pupil.widget(Control::pt2)->x(), correction);
    QCOMPARE(pupil.state().phase, Phase::correcting);
    QCOMPARE(pupil.messages.size(), 1);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void TestPointer::cursorShowsWhereACanBeDragged()
{
    // Over A and the line the pointer shows a horizontal move while a Placing question is asked, an arrow otherwise.
    Session session(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing() && !s[2].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    const auto shapesOver = [&] {
        QList<Qt::CursorShape> shapes;
        for (QPoint point : {crossOf(pupil.widget(Control::pt)->x()), QPoint(600, 360)}) {
            QTest::mouseMove(pupil.window(), QPoint(600, 650));
            QTest::mouseMove(pupil.window(), point);
            shapes << pupil.window()->cursor().shape();
        }
        return shapes;
    };
    const QList<Qt::CursorShape> move{Qt::SizeHorCursor, Qt::SizeHorCursor};
    const QList<Qt::CursorShape> arrow{Qt::ArrowCursor, Qt::ArrowCursor};

    pupil.start(Level::tenths);
    QCOMPARE(shapesOver(), move);
    pupil.giveWrongAnswer();
    QCOMPARE(shapesOver(), arrow);
    pupil.click(Control::ok);
    QVERIFY(!pupil.q().isPlacing());
    QCOMPARE(shapesOver(), arrow);
}

void TestPointer::thumbNotchStandsUnderACross_data()
{
    QTest::addColumn<int>("position");
    for (int position : {1, 20, 437, 899, 900})
        QTest::addRow("%d", position) << position;
}

void TestPointer::thumbNotchStandsUnderACross()
{
    // What the pupil lines up on the slider is A itself: the thumb's white notch stands in the columns of A's cross.
    QFETCH(int, position);
    Session session(seedWithFirst(Level::tenths, true));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    pupil.slider()->setValue(position);
    const QImage window = session.fm.grab().toImage();
    const QPoint slider = pupil.widget(Control::potard)->pos();
    const auto at = [&](int x, int y) { return window.pixelColor(x, y); };
    const int crossLeft = position + 62 + 9;

    for (int x : {crossLeft, crossLeft + 1}) {
        QCOMPARE(at(x, 353), QColor(Qt::black));
        for (int y = slider.y() + 1; y < slider.y() + 8; ++y)
            QCOMPARE(at(x, y), QColor(Qt::white));
    }
    // The thumb, six columns either side of the notch, drawn over the channel.
    const QColor channel = at(position < 450 ? 950 : 100, slider.y() + 4);
    for (int x : {crossLeft - 4, crossLeft + 5}) {
        QVERIFY(at(x, slider.y() + 4) != channel);
        QVERIFY(at(x, slider.y() + 4) != QColor(Qt::white));
    }
    if (crossLeft - 7 >= slider.x())
        QVERIFY(at(crossLeft - 7, slider.y() + 4) == channel);
    QVERIFY(at(crossLeft + 8, slider.y() + 4) == channel);
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestPointer)
#include "tst_pointer.moc"

// Point A placed by hand on the real window: dragged itself, by a press on the line, by
// the slider and the strip around it, with a mouse and with a finger; and nothing moved
// by A or the line outside a Placing question.
#include "offscreen.h"
#include "placementcases.h"
#include "seeds.h"
#include "windowdriver.h"

#include "ui/disc.h"

#include <QImage>
#include <QStyleHints>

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

// The design shown `scale` window pixels a design pixel, the window sized to it.
void showAtScale(Tfm& fm, qreal scale)
{
    fm.resize(qCeil(designWidth * scale), qCeil(designHeight * scale));
    QCoreApplication::processEvents();
    fm.resetZoom();
    while (fm.designScale() < scale - 1e-9)
        fm.zoomIn();
    QCOMPARE(fm.designScale(), scale);
}

// The first question, a Placing one, shown at `scale`.
struct PlacingAtScale : Session {
    explicit PlacingAtScale(qreal scale)
        : Session(placingSeed())
    {
        pupil.start(Level::tenths);
        showAtScale(fm, scale);
    }
};

// A finger is served as touch, not as the mouse Qt would make of an unanswered touch; the
// application's own setting comes back with the end of the test.
class TouchServedAsTouch {
public:
    explicit TouchServedAsTouch(Hand hand)
        : m_synthesise(QCoreApplication::testAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents))
    {
        QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, hand == Hand::mouse);
    }
    ~TouchServedAsTouch() { QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, m_synthesise); }
    TouchServedAsTouch(const TouchServedAsTouch&) = delete;
    TouchServedAsTouch& operator=(const TouchServedAsTouch&) = delete;

private:
    bool m_synthesise;
};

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
    void gesturesArriveAtTheirDesignPixel_data();
    void gesturesArriveAtTheirDesignPixel();
    void pressBesideAGraduationIsOnIt_data();
    void pressBesideAGraduationIsOnIt();
    void nothingMovesOutsideAPlacingQuestion_data();
    void nothingMovesOutsideAPlacingQuestion();
    void pressOnALabelledTickIsOnTheLine_data();
    void pressOnALabelledTickIsOnTheLine();
    void sliderStillMovesDuringACorrection();
    void cursorShowsWhereACanBeDragged();
    void thumbNotchStandsUnderACross_data();
    void thumbNotchStandsUnderACross();
};

void TestPointer::gesturesArriveAtTheirDesignPixel_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<int>("row");
    for (qreal scale : {1.0, 1.25, 2.0}) {
        for (int row = 0; row < int(std::size(gestureCases)); ++row) {
            for (Hand hand : {Hand::mouse, Hand::finger})
                QTest::addRow("x%.2f, %s, %s", scale, hand == Hand::mouse ? "mouse" : "finger", gestureCases[row].name)
                    << scale << hand << row;
        }
    }
}

void TestPointer::gesturesArriveAtTheirDesignPixel()
{
    // A press, drag and release at window pixels reach the game at the design pixels under them, at every
    // scale, and the window shows what the game answers: the slider, A, the disc and the keyboard's place.
    QFETCH(qreal, scale);
    QFETCH(Hand, hand);
    QFETCH(int, row);
    PlacingAtScale session(scale);
    WindowDriver& pupil = session.pupil;
    const GestureCase& planned = gestureCases[row];
    QSlider* slider = pupil.slider();
    slider->setValue(planned.start);
    pupil.widget(Control::valid)->setFocus();
    const TouchServedAsTouch served(hand);

    // Whole window pixels; the game gets the design point each of them stands for.
    const QPoint pressAt = (QPointF(planned.x, planned.y) * scale).toPoint();
    const QPoint releaseAt = (QPointF(planned.x + planned.dx, planned.y) * scale).toPoint();
    GestureCase asDelivered = planned;
    asDelivered.x = session.fm.designPoint(pressAt).x();
    asDelivered.y = session.fm.designPoint(pressAt).y();
    asDelivered.dx = session.fm.designPoint(releaseAt).x() - asDelivered.x;
    Failure failure;
    // The platform's drag distance is in window pixels.
    const Outcome wanted = play(asDelivered, hand == Hand::mouse ? PointerKind::mouse : PointerKind::touch, failure,
                                QGuiApplication::styleHints()->startDragDistance() / scale);
    QVERIFY2(failure.empty(), failure.c_str());

    Outcome seen;
    pupil.press(hand, pressAt);
    seen.afterPress = slider->value();
    seen.taken = QApplication::focusWidget() == slider;
    if (planned.dx != 0) {
        pupil.moveTo(hand, (pressAt + releaseAt) / 2);
        pupil.moveTo(hand, releaseAt);
    }
    pupil.lift(hand, releaseAt);
    seen.position = slider->value();
    seen.sliderFocused = QApplication::focusWidget() == slider;

    QVERIFY2(seen == wanted, (describe(seen) + " instead of " + describe(wanted)).c_str());
    QCOMPARE(pupil.widget(Control::pt)->x(), qRound(markerLeftForPosition(seen.position) * scale));
    QCOMPARE(session.disc(), onGraduation(seen.position) ? green : red);
    QCOMPARE(pupil.state().phase, Phase::asking);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    QVERIFY(pupil.messages.isEmpty());
}

void TestPointer::pressBesideAGraduationIsOnIt_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<int>("dx");
    for (qreal scale : {1.0, 1.25, 2.0}) {
        for (Hand hand : {Hand::mouse, Hand::finger}) {
            for (int dx : {-1, 0, 1})
                QTest::addRow("x%.2f, %s, %+d", scale, hand == Hand::mouse ? "mouse" : "finger", dx) << scale << hand << dx;
        }
    }
}

void TestPointer::pressBesideAGraduationIsOnIt()
{
    // A press on the line one design pixel left or right of a graduation turns the disc green, at every scale.
    QFETCH(qreal, scale);
    QFETCH(Hand, hand);
    QFETCH(int, dx);
    PlacingAtScale session(scale);
    WindowDriver& pupil = session.pupil;
    // Graduation 20 at x 492 (position 420); a finger let go beside it leaves A right on it.
    const QPoint at = (QPointF(graduationX(20) + dx, 360) * scale).toPoint();
    pupil.tap(hand, at);
    QCOMPARE(pupil.slider()->value(), hand == Hand::mouse ? positionUnderPointer(session.fm.designPoint(at).x()) : 420);
    QCOMPARE(session.disc(), green);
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
    const TouchServedAsTouch served(hand);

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

// A screen where the window can show the design twice as large.
int main(int argc, char* argv[])
{
    useOffscreenScreen(2560, 1600);
    QApplication app(argc, argv);
    setUpApplication(app);
    TestPointer test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pointer.moc"

// How a pupil's hand moves point A, decided in game/ once for both views: presses, drags,
// releases of a mouse, a pen or a finger, the slider's keys, the double click on Valider
// and OK, and the cursor; on a window-less fake, as the browser edition's checks run them.
#include "placementcases.h"

#include "game/controltable.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(PointerKind)

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void gestures_data();
    void gestures();
    void keys_data();
    void keys();
    void fingerLetGoNearAGraduation_data();
    void fingerLetGoNearAGraduation();
    void doubleClick_data();
    void doubleClick();
    void nothingMovesOutsideAPlacingQuestion_data();
    void nothingMovesOutsideAPlacingQuestion();
    void aGestureEndsWithItsQuestion();
    void oneHandAtATime();
    void cursorShowsWhereACanBeDragged();
    void wheelOverTheSlider();
    void pressesEitherSideOfAGraduationLeaveAOnIt_data();
    void pressesEitherSideOfAGraduationLeaveAOnIt();
    void sliderStripReachesAFingersTarget_data();
    void sliderStripReachesAFingersTarget();
    void markerAndLineReachAFingersTarget_data();
    void markerAndLineReachAFingersTarget();
};

void TestPlacement::gestures_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<PointerKind>("kind");
    for (int row = 0; row < int(std::size(gestureCases)); ++row) {
        for (PointerKind kind : {PointerKind::mouse, PointerKind::pen, PointerKind::touch})
            QTest::addRow("%s, %s", kindName(kind), gestureCases[row].name) << row << kind;
    }
}

void TestPlacement::gestures()
{
    // A press on A takes it where it is and a click on it brings its cross under the pointer;
    // one on the line, the channel or the strip brings the cross under the pointer; the thumb
    // does not jump; a drag moves A pixel for pixel; a finger or a pen let go near a graduation leaves A on it.
    QFETCH(int, row);
    QFETCH(PointerKind, kind);
    const Failure failure = playGesture(gestureCases[row], kind);
    QVERIFY2(failure.empty(), failure.c_str());
}

void TestPlacement::keys_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(keyCases)); ++row)
        QTest::addRow("%s", keyCases[row].name) << row;
}

void TestPlacement::keys()
{
    // Arrows move A by one pixel, page keys by two; with CTRL to the next graduation, or the next labelled one, that way.
    QFETCH(int, row);
    const Failure failure = pressKey(keyCases[row]);
    QVERIFY2(failure.empty(), failure.c_str());
}

void TestPlacement::fingerLetGoNearAGraduation_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(reachCases)); ++row)
        QTest::addRow("at %d", reachCases[row].position) << row;
}

void TestPlacement::fingerLetGoNearAGraduation()
{
    // A's cross within four design pixels of a graduation is left on it; further away it stays where it is.
    QFETCH(int, row);
    const Failure failure = letGo(reachCases[row]);
    QVERIFY2(failure.empty(), failure.c_str());
}

void TestPlacement::doubleClick_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(clickCases)); ++row)
        QTest::addRow("%s", clickCases[row].name) << row;
}

void TestPlacement::doubleClick()
{
    // A press within the double-click interval of the last click on Valider or OK is dropped; after it, it counts.
    QFETCH(int, row);
    const Failure failure = pressButton(clickCases[row]);
    QVERIFY2(failure.empty(), failure.c_str());
}

void TestPlacement::nothingMovesOutsideAPlacingQuestion_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("sliderMoves");   // the slider still moves A during a correction
    QTest::newRow("level choice") << "level choice" << false;
    QTest::newRow("ready") << "ready" << false;
    QTest::newRow("reading question") << "reading question" << false;
    QTest::newRow("correction of a placing question") << "correction" << true;
    QTest::newRow("message open") << "message open" << false;
}

void TestPlacement::nothingMovesOutsideAPlacingQuestion()
{
    // Outside a Placing question being asked, A and the line take no press; while a message is open nothing does.
    QFETCH(QString, situation);
    QFETCH(bool, sliderMoves);
    ControllerOnFakeView g(seedWhere(Level::hundredths, [](const Series& s) {
        return s[1].isPlacing() && !s[2].isPlacing();
    }));
    GameHand placement{g.controller};
    const auto tryEverything = [&] {
        const int left = g.view.left(Control::pt);
        bool taken = false;
        for (Pointer press : {Pointer{PointerKind::mouse, 0, left + 10.0, 353}, Pointer{PointerKind::touch, 1, 292, 360},
                              Pointer{PointerKind::mouse, 0, 600, 360}}) {
            taken = placement.press(press) || taken;
            placement.release(press);
        }
        QVERIFY(!taken);
        const int before = g.view.position(Control::potard);
        const bool slid = placement.press({PointerKind::mouse, 0, 672, 404});
        placement.release({PointerKind::mouse, 0, 672, 404});
        const bool keyed = placement.key(Key::pageUp, true);
        QCOMPARE(slid, sliderMoves);
        QCOMPARE(keyed, sliderMoves);
        QCOMPARE(g.view.position(Control::potard) != before, sliderMoves);
    };
    if (situation != "level choice")
        g.level2Click();
    if (situation == "ready") {
        tryEverything();
        return;
    }
    if (situation != "level choice")
        g.departClick();
    if (situation == "reading question") {
        g.view.moveSlider(g.view.position(Control::potard) + 20);
        g.validClick();
        g.okClick();
        QVERIFY(!g.q().isPlacing());
    } else if (situation == "correction") {
        g.view.moveSlider(targetLeft(g.q()) - sliderOffset + minorStepPixels);
        g.validClick();
        QCOMPARE(g.state().phase, Phase::correcting);
    } else if (situation == "message open") {
        g.view.moveSlider(5);
        std::optional<int> pointA;
        g.view.onMessage = [&](const std::string&) {
            tryEverything();
            pointA = g.view.left(Control::pt);
        };
        g.validClick();
        QCOMPARE(pointA, std::optional<int>(markerLeftForPosition(5)));
        return;
    }
    tryEverything();
}

void TestPlacement::aGestureEndsWithItsQuestion()
{
    // A drag under way when the question changes never moves A in the next one.
    PlacingGame g;
    g.game.view.moveSlider(targetLeft(g.game.q()) - sliderOffset);
    QVERIFY(g.hand.press({PointerKind::touch, 3, 672, 404}));
    g.game.view.moveSlider(targetLeft(g.game.q()) - sliderOffset);
    g.game.validClick();
    QCOMPARE(int(g.game.state().questionIndex), 2);
    const int start = g.position();

    QVERIFY(g.hand.move({PointerKind::touch, 3, 300, 404}));
    QVERIFY(!g.hand.dragging());
    QVERIFY(!g.hand.release({PointerKind::touch, 3, 300, 404}));
    QCOMPARE(g.position(), start);
}

void TestPlacement::oneHandAtATime()
{
    // A second finger while one drags moves nothing; a mouse press after a lost release starts afresh.
    PlacingGame g;
    QVERIFY(g.hand.press({PointerKind::touch, 1, 292, 360}));
    QVERIFY(g.hand.press({PointerKind::touch, 2, 672, 404}));
    QVERIFY(!g.hand.move({PointerKind::touch, 2, 700, 404}));
    QCOMPARE(g.position(), 220);
    QVERIFY(g.hand.move({PointerKind::touch, 1, 332, 360}));
    QCOMPARE(g.position(), 260);
    QVERIFY(g.hand.release({PointerKind::touch, 1, 332, 360}));
    QVERIFY(!g.hand.dragging());

    QVERIFY(g.hand.press({PointerKind::mouse, 0, 292, 360}));
    QVERIFY(g.hand.press({PointerKind::mouse, 0, 672, 404}));
    QCOMPARE(g.position(), 600);
    QVERIFY(g.hand.release({PointerKind::mouse, 0, 672, 404}));
}

void TestPlacement::cursorShowsWhereACanBeDragged()
{
    // Over A and the line a horizontal move while a Placing question is asked; an arrow elsewhere and otherwise.
    PlacingGame g;
    const double cross = g.pointA() + markerCrossCentre;
    QCOMPARE(g.hand.cursorAt(cross, 353), Cursor::horizontalMove);
    QCOMPARE(g.hand.cursorAt(600, 360), Cursor::horizontalMove);
    QCOMPARE(g.hand.cursorAt(600, 404), Cursor::arrow);
    QCOMPARE(g.hand.cursorAt(600, 200), Cursor::arrow);
    g.game.view.moveSlider(targetLeft(g.game.q()) - sliderOffset + minorStepPixels);
    g.game.validClick();
    QCOMPARE(g.hand.cursorAt(600, 360), Cursor::arrow);
    QCOMPARE(g.hand.cursorAt(g.pointA() + markerCrossCentre, 353), Cursor::arrow);
}

void TestPlacement::wheelOverTheSlider()
{
    // A wheel notch over the slider or its strip moves A as a page key does; elsewhere it moves nothing.
    PlacingGame g;
    g.game.view.moveSlider(300);
    QVERIFY(g.hand.wheel(372, 404, 1));
    QCOMPARE(g.position(), 302);
    QVERIFY(g.hand.wheel(700, 414, -3));
    QCOMPARE(g.position(), 296);
    QVERIFY(!g.hand.wheel(700, 360, 1));
    QVERIFY(!g.hand.wheel(700, 430, 1));
    QCOMPARE(g.position(), 296);
}

void TestPlacement::pressesEitherSideOfAGraduationLeaveAOnIt_data()
{
    QTest::addColumn<double>("dx");
    for (double dx : {-1.0, -0.5, 0.0, 0.5, 1.0})
        QTest::addRow("%+.1f", dx) << dx;
}

void TestPlacement::pressesEitherSideOfAGraduationLeaveAOnIt()
{
    // A mouse press on the line within a pixel of a graduation turns the disc green; ties go left.
    QFETCH(double, dx);
    for (int j = 0; j < graduationCount; ++j) {
        PlacingGame g;
        const double x = graduationX(j) + dx;
        QVERIFY(g.hand.press({PointerKind::mouse, 0, x, 360}));
        g.hand.release({PointerKind::mouse, 0, x, 360});
        QCOMPARE(g.position(), positionUnderPointer(x));
        QVERIFY2(g.game.view.indicator == Indicator::green, qPrintable(QString::number(x)));
    }
}

void TestPlacement::sliderStripReachesAFingersTarget_data()
{
    QTest::addColumn<double>("leastTarget");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("taken");
    const ControlRow& slider = controlRow(Control::potard);
    const double top = slider.top - stripAbove;
    const double foot = slider.top + slider.height + stripBelow;
    QTest::addRow("as described: the strip's last row") << 0.0 << foot - 0.5 << true;
    QTest::addRow("as described: under the strip") << 0.0 << foot + 0.5 << false;
    QTest::addRow("a target no higher than the strip: under it") << 24.0 << foot + 0.5 << false;
    QTest::addRow("a higher target: its last row") << 37.5 << top + 37.0 << true;
    QTest::addRow("a higher target: under it") << 37.5 << top + 38.0 << false;
    QTest::addRow("a higher target: over the strip, never") << 37.5 << top - 0.5 << false;
}

void TestPlacement::markerAndLineReachAFingersTarget_data()
{
    QTest::addColumn<double>("leastTarget");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("aTaken");
    QTest::addColumn<bool>("aMoves");
    const ControlRow& a = controlRow(Control::pt);
    const ControlRow& line = controlRow(Control::dg);
    const double beside = a.left + a.width + 5;        // right of A's box, under the line
    const double overLine = line.top - 5;               // above the line's box, clear of its ticks
    QTest::addRow("as described: beside A, nothing") << 0.0 << beside << 390.0 << false << false;
    QTest::addRow("a wider target: beside A, A taken where it is") << 37.5 << beside << 390.0 << true << false;
    QTest::addRow("as described: over the line, nothing") << 0.0 << 500.0 << overLine << false << false;
    QTest::addRow("a higher target: over the line, A's cross there") << 37.5 << 500.0 << overLine << true << true;
    QTest::addRow("a target no bigger than the line: over it, nothing") << 24.0 << 500.0 << overLine << false << false;
}

void TestPlacement::markerAndLineReachAFingersTarget()
{
    // Where a view draws the design small, A and the line take a finger on its least target about their centre.
    QFETCH(double, leastTarget);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, aTaken);
    QFETCH(bool, aMoves);
    PlacingGame g;
    g.hand.setLeastTarget(leastTarget);
    const int before = g.position();
    QCOMPARE(g.hand.press({PointerKind::touch, 1, x, y}), aTaken);
    QCOMPARE(g.position() != before, aMoves);
}

void TestPlacement::sliderStripReachesAFingersTarget()
{
    // Where a view draws the design small, the slider's strip reaches down to a finger's least target, never up.
    QFETCH(double, leastTarget);
    QFETCH(double, y);
    QFETCH(bool, taken);
    PlacingGame g;
    g.hand.setLeastTarget(leastTarget);
    const double x = 600;
    QCOMPARE(g.hand.press({PointerKind::touch, 1, x, y}), taken);
    if (taken) {
        g.hand.release({PointerKind::touch, 1, x, y});
        QCOMPARE(g.position(), positionUnderPointer(x));
    }
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"

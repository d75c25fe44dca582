#include "model/geometry.h"
#include "model/series.h"

#include <QtTest>

#include <cstdint>
#include <cstdlib>

namespace {

// The graduations drawn on the line, independently of the model's constants.
int drawnGraduationX(int j)
{
    return 92 + 20 * j;
}

// A question whose target stands k minor steps from the home of its first tick. The
// shift and first major vary with k, so that only k can matter; the target is never
// on a tick.
Question questionAt(int k)
{
    Question q;
    q.shift = static_cast<std::uint8_t>((k + 3) % 5);
    q.firstMajor = static_cast<std::uint16_t>(k + 10);
    q.target = static_cast<std::uint16_t>(10 * q.firstMajor - q.shift + k);
    return q;
}

// Names k in a failure message.
QByteArray stepName(int k)
{
    return "k = " + QByteArray::number(k);
}

} // namespace

class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void tickPositions_data();
    void tickPositions();
    void targetLeft_data();
    void targetLeft();
    void markerCrossOnTargetGraduation();
    void onGraduationWithinOnePixel();
    void sliderReachesEveryTarget();
    void placementAroundTarget_data();
    void placementAroundTarget();
    void positionUnderPointer_data();
    void positionUnderPointer();
    void pressOnEveryGraduationTurnsTheDiscGreen();
};

void TestGeometry::tickPositions_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<QList<int>>("lefts");
    QTest::newRow("shift 0") << 0 << QList<int>{171, 371, 571, 771};
    QTest::newRow("shift 2") << 2 << QList<int>{211, 411, 611, 811};
    QTest::newRow("shift 4") << 4 << QList<int>{251, 451, 651, 851};
}

void TestGeometry::tickPositions()
{
    // Labelled tick a stands, one pixel right of its left, on graduation 4 + shift + 10 (a - 1).
    QFETCH(int, shift);
    QFETCH(QList<int>, lefts);

    for (int a = 1; a <= 4; ++a) {
        const int left = graduationLeft(a, shift);
        QCOMPARE(left, lefts[a - 1]);
        QCOMPARE(left + 1, drawnGraduationX(4 + shift + 10 * (a - 1)));
    }
}

void TestGeometry::targetLeft_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("firstMajor");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("left");
    QTest::newRow("k = -3, smallest target") << 4 << 1 << 3 << 102;
    QTest::newRow("k = 0") << 3 << 5 << 47 << 162;
    QTest::newRow("k = 39, tenths") << 0 << 15 << 189 << 942;
    QTest::newRow("k = 39, thousandths") << 0 << 1500 << 15039 << 942;
}

void TestGeometry::targetLeft()
{
    // Point A's left follows k alone: 102 on the second graduation up to 942 on the last.
    QFETCH(int, shift);
    QFETCH(int, firstMajor);
    QFETCH(int, target);
    QFETCH(int, left);

    Question q;
    q.shift = static_cast<std::uint8_t>(shift);
    q.firstMajor = static_cast<std::uint16_t>(firstMajor);
    q.target = static_cast<std::uint16_t>(target);
    QCOMPARE(::targetLeft(q), left);
}

void TestGeometry::markerCrossOnTargetGraduation()
{
    // The marker's cross, 9.5 px right of its left, is half a pixel short of graduation k + 4.
    for (int k = -3; k <= 39; ++k) {
        const int crossTimesTwo = 2 * ::targetLeft(questionAt(k)) + 19;
        QVERIFY2(2 * drawnGraduationX(k + 4) - crossTimesTwo == 1, stepName(k).constData());
    }
}

void TestGeometry::onGraduationWithinOnePixel()
{
    // A slider position counts as on a graduation when it is at most 1 px from a multiple of 20.
    QString wrong;
    for (int position = 0; position <= sliderMaximum; ++position) {
        const int nearest = (position + 10) / 20 * 20;
        if (onGraduation(position) != (std::abs(position - nearest) <= 1))
            wrong += QStringLiteral(" %1").arg(position);
    }
    QCOMPARE(wrong, QString());
}

void TestGeometry::sliderReachesEveryTarget()
{
    // For every k the slider position that brings A onto its target lies within 40..880.
    for (int k = -3; k <= 39; ++k) {
        const Question q = questionAt(k);
        const int position = ::targetLeft(q) - 62;
        QVERIFY2(position >= 40 && position <= 880, stepName(k).constData());
        QVERIFY2(markerLeftForPosition(position) == ::targetLeft(q), stepName(k).constData());
    }
}

void TestGeometry::placementAroundTarget_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("onAGraduation");
    QTest::addColumn<bool>("right");
    QTest::newRow("on the target") << 0 << true << true;
    QTest::newRow("1 px left") << -1 << true << true;
    QTest::newRow("1 px right") << 1 << true << true;
    QTest::newRow("2 px left") << -2 << false << false;
    QTest::newRow("2 px right") << 2 << false << false;
    QTest::newRow("previous graduation") << -20 << true << false;
    QTest::newRow("next graduation") << 20 << true << false;
}

void TestGeometry::placementAroundTarget()
{
    // A placement is right within 1 px of the target; 2 px off is off every graduation,
    // and the neighbouring graduation is wrong.
    QFETCH(int, offset);
    QFETCH(bool, onAGraduation);
    QFETCH(bool, right);

    for (int k = -3; k <= 39; ++k) {
        const Question q = questionAt(k);
        const int position = ::targetLeft(q) - 62 + offset;
        QVERIFY2(position >= 0 && position <= sliderMaximum, stepName(k).constData());
        QVERIFY2(onGraduation(position) == onAGraduation, stepName(k).constData());
        QVERIFY2(placementIsRight(markerLeftForPosition(position), q) == right, stepName(k).constData());
    }
}

void TestGeometry::positionUnderPointer_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("position");
    // A's cross is centred at position + 71.5: a pointer at x is between positions x - 72 and x - 71.
    QTest::newRow("graduation 0") << 92.0 << 20;
    QTest::newRow("a pixel left of graduation 0") << 91.0 << 19;
    QTest::newRow("a pixel right of graduation 0") << 93.0 << 21;
    QTest::newRow("between graduations 0 and 1") << 102.0 << 30;
    QTest::newRow("a third of a pixel past a column") << 292.3 << 221;
    QTest::newRow("two thirds of a pixel before a column") << 291.7 << 220;
    QTest::newRow("left end of the line") << 72.0 << 0;
    QTest::newRow("left of the line") << 10.0 << 0;
    QTest::newRow("far left") << -1e12 << 0;
    QTest::newRow("tip of the arrow") << 971.0 << 899;
    QTest::newRow("right end of the slider") << 984.0 << 900;
    QTest::newRow("far right") << 1e12 << 900;
}

void TestGeometry::positionUnderPointer()
{
    // A press puts A's cross under the pointer: the nearest position to x - 71.5, the left one of two, within 0..900.
    QFETCH(double, x);
    QFETCH(int, position);
    QCOMPARE(::positionUnderPointer(x), position);
}

void TestGeometry::pressOnEveryGraduationTurnsTheDiscGreen()
{
    // A press on any drawn graduation, or a pixel either side of it, leaves A on that graduation.
    for (int j = 0; j < 44; ++j) {
        for (int dx : {-1, 0, 1}) {
            const int position = ::positionUnderPointer(drawnGraduationX(j) + dx);
            const QByteArray where = "graduation " + QByteArray::number(j) + ", " + QByteArray::number(dx);
            QVERIFY2(onGraduation(position), where.constData());
            const double cross = markerLeftForPosition(position) + 9.5;
            QVERIFY2(std::abs(cross - drawnGraduationX(j)) <= 1.5, where.constData());
        }
        const int between = ::positionUnderPointer(drawnGraduationX(j) + 10);
        QVERIFY(!onGraduation(between));
    }
}

QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"

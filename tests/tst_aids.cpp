// Where the aids put what they add to the design.
#include "game/aids.h"
#include "game/controltable.h"
#include "model/geometry.h"

#include <QTest>

namespace {

DesignRect rectOf(Control control, int left)
{
    const ControlRow& row = controlRow(control);
    return {left, row.top, row.width, row.height};
}

DesignRect rectOf(Control control)
{
    return rectOf(control, controlRow(control).left);
}

} // namespace

class TestAids : public QObject {
    Q_OBJECT

private slots:
    void messagePlaceClearOfTheLine_data();
    void messagePlaceClearOfTheLine();
    void newControlsCoverNoOther();
};

void TestAids::messagePlaceClearOfTheLine_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<int>("fromLeft");    // every left the game may give it, in steps of one
    QTest::addColumn<int>("toLeft");
    QTest::newRow("line") << Control::dg << lineLeft << lineLeft;
    QTest::newRow("answer box") << Control::rep << controlRow(Control::rep).left << controlRow(Control::rep).left;
    QTest::newRow("slider") << Control::potard << controlRow(Control::potard).left << controlRow(Control::potard).left;
    QTest::newRow("A anywhere") << Control::pt << sliderOffset << sliderOffset + sliderMaximum;
    QTest::newRow("red marker anywhere") << Control::pt2 << targetLeft({1, 4, 1, 3}) << targetLeft({1, 0, 1500, 15039});
    QTest::newRow("ticks") << Control::g01 << graduationLeft(1, 0) << graduationLeft(4, 4);
    QTest::newRow("tick labels") << Control::l01 << graduationLeft(1, 0) << graduationLeft(4, 4);
}

void TestAids::messagePlaceClearOfTheLine()
{
    // A message opens within the design and covers neither the line, its ticks and labels,
    // A, the red marker, the slider nor the answer box, wherever the game puts them.
    QFETCH(Control, control);
    QFETCH(int, fromLeft);
    QFETCH(int, toLeft);
    QVERIFY(messagePlace.left >= 0 && messagePlace.top >= 0 && messagePlace.right() <= designWidth
            && messagePlace.bottom() <= designHeight);
    for (int left = fromLeft; left <= toLeft; ++left)
        QVERIFY2(!messagePlace.intersects(rectOf(control, left)), qPrintable(QString::number(left)));
}

void TestAids::newControlsCoverNoOther()
{
    // The aids' controls lie where no control of the design is, so none is moved nor hidden.
    for (Control added : {Control::numero, Control::note, Control::aide, Control::ecrit, Control::explication}) {
        for (const ControlRow& row : controlTable) {
            if (row.control >= Control::serie)
                continue;
            QVERIFY2(!rectOf(added).intersects(rectOf(row.control)),
                     qPrintable(QString::fromUtf8(controlRow(added).name.data(), controlRow(added).name.size()) + " over "
                                + QString::fromUtf8(row.name.data(), row.name.size())));
        }
    }
}

QTEST_APPLESS_MAIN(TestAids)
#include "tst_aids.moc"

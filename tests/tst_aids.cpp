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
    void finalPraiseNamesWhatWasAsked_data();
    void finalPraiseNamesWhatWasAsked();
    void helpCountsTheJarAsDrawn();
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
    QTest::newRow("the pupil's answer anywhere") << Control::votre << targetLeft({0, 4, 1, 0}) << targetLeft({0, 0, 1500, 15039});
    QTest::newRow("loudspeaker") << Control::ecouter << controlRow(Control::ecouter).left << controlRow(Control::ecouter).left;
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
    for (Control added : {Control::numero, Control::note, Control::aide, Control::ecrit, Control::explication,
                          Control::erreurs, Control::ecouter}) {
        for (const ControlRow& row : controlTable) {
            if (row.control >= Control::serie)
                continue;
            QVERIFY2(!rectOf(added).intersects(rectOf(row.control)),
                     qPrintable(QString::fromUtf8(controlRow(added).name.data(), controlRow(added).name.size()) + " over "
                                + QString::fromUtf8(row.name.data(), row.name.size())));
        }
    }
}

void TestAids::finalPraiseNamesWhatWasAsked_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QString>("praise");
    const auto kind = [](QuestionKinds kinds) { return int(kinds); };
    QTest::newRow("both kinds") << 9 << kind(QuestionKinds::mixed)
                                << "Bravo ! Vous savez très bien lire et placer les nombres décimaux.";
    QTest::newRow("readings only") << 8 << kind(QuestionKinds::reading) << "Bravo ! Vous savez très bien lire les nombres décimaux.";
    QTest::newRow("placings only") << 10 << kind(QuestionKinds::placing)
                                   << "Bravo ! Vous savez très bien placer les nombres décimaux.";
    QTest::newRow("middle band, readings only") << 6 << kind(QuestionKinds::reading)
                                                << "C'est bien ! Avec encore un peu d'entraînement, ce sera parfait.";
}

void TestAids::finalPraiseNamesWhatWasAsked()
{
    // The final praise names only what the series asked: a reading-only series was no placing.
    // Without the aids the final message is the described one, whatever the kinds.
    QFETCH(int, score);
    QFETCH(int, kinds);
    QFETCH(QString, praise);
    const std::string described = "C'est terminé, votre score est " + std::to_string(score) + " sur 10";
    const SeriesEnd end{score, questionsPerSeries, static_cast<QuestionKinds>(kinds)};
    QCOMPARE(QString::fromStdString(finalMessage(end, true)), QString::fromStdString(described) + "\n" + praise);
    QCOMPARE(finalMessage(end, false), described);
}

void TestAids::helpCountsTheJarAsDrawn()
{
    // The jar shows a mark at the top of each point's step, the last one its rim: the help
    // counts the marks a pupil sees on its side and names the rim for the last point.
    static_assert(jarMarks == 10, "the help counts nine marks on the jar's sides");
    const std::string help = helpMessage();
    QVERIFY(help.find("neuf traits") != std::string::npos);
    QVERIFY(help.find("bord") != std::string::npos);
    QVERIFY(help.find("dix traits") == std::string::npos);
}

QTEST_APPLESS_MAIN(TestAids)
#include "tst_aids.moc"

// The lines that explain a wrong answer, at each level.
#include "explanationcases.h"

#include "game/explanation.h"
#include "model/decimaltext.h"
#include "model/geometry.h"

#include <QTest>

class TestExplanation : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void placing_data();
    void placing();
    void typedText_data();
    void typedText();
};

void TestExplanation::reading_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < readingCases.size(); ++i)
        QTest::newRow(readingCases[i].name) << int(i);
}

void TestExplanation::reading()
{
    // A wrong reading gets the line that says how its writing or its value differs.
    QFETCH(int, row);
    const ReadingCase& test = readingCases[static_cast<std::size_t>(row)];
    const Question q{0, 0, 1, static_cast<std::uint16_t>(test.expected)};
    // Every case is a wrong answer: the explanation never judges.
    QVERIFY(!readingIsRight(test.typed, q, test.level));
    QCOMPARE(QString::fromStdString(readingExplanation(test.typed, test.expected, test.level)),
             QString::fromUtf8(test.line));
}

void TestExplanation::placing_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < placingCases.size(); ++i)
        QTest::newRow(placingCases[i].name) << int(i);
}

void TestExplanation::placing()
{
    // A wrong placing says by how many graduations, and on which side, A missed the target.
    QFETCH(int, row);
    const PlacingCase& test = placingCases[static_cast<std::size_t>(row)];
    const int left = targetLeft(test.question) + test.offset;
    // A placing judged wrong: the disc green (A within a pixel of a graduation), not the target's.
    QVERIFY(onGraduation(left - sliderOffset));
    QVERIFY(!placementIsRight(left, test.question));
    QCOMPARE(QString::fromStdString(placingExplanation(left, test.question)), QString::fromUtf8(test.line));
}

void TestExplanation::typedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("as typed") << "13,170" << "Vous avez écrit : 13,170";
    QTest::newRow("a space shown") << " 13,170" << "Vous avez écrit : ·13,170 (·\u00A0: un espace)";
    QTest::newRow("spaces of all kinds shown") << "1 3,17\u00A0" << "Vous avez écrit : 1·3,17· (·\u00A0: un espace)";
    QTest::newRow("nothing") << "" << "Vous avez écrit : ";
    QTest::newRow("24 characters kept") << QString(24, u'7') << "Vous avez écrit : " + QString(24, u'7');
    QTest::newRow("longer, cut") << QString(10000, u'7') << "Vous avez écrit : " + QString(24, u'7') + u'…';
    // 23 digits and a two-byte letter across the cut: the letter goes whole.
    QTest::newRow("cut before a letter") << QString(23, u'1') + QStringLiteral("éé") << "Vous avez écrit : " + QString(23, u'1') + u'…';
}

void TestExplanation::typedText()
{
    // The correction recalls the pupil's own text, cut when long, never inside a character,
    // every space drawn so that one at either end shows.
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(typedCaption(typed.toStdString())), caption);
}

QTEST_APPLESS_MAIN(TestExplanation)
#include "tst_explanation.moc"

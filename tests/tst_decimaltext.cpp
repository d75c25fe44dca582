#include "model/decimaltext.h"
#include "model/level.h"
#include "model/series.h"

#include <QtTest>

#include <cstdint>

class TestDecimalText : public QObject {
    Q_OBJECT

private slots:
    void decimalText_data();
    void decimalText();
    void decimalTextAgreesWithDivision_data();
    void decimalTextAgreesWithDivision();
    void readingIsRight_data();
    void readingIsRight();
    void tickLabels_data();
    void tickLabels();
};

void TestDecimalText::decimalText_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer part zero") << 3 << 1 << "0,3";
    QTest::newRow("largest abscissa") << 15039 << 3 << "15,039";
    QTest::newRow("whole number, decimals dropped") << 150 << 1 << "15";
    QTest::newRow("trailing zero dropped") << 1210 << 2 << "12,1";
    QTest::newRow("no decimals") << 18 << 0 << "18";
    QTest::newRow("leading zeros of the fraction kept") << 1003 << 3 << "1,003";
    QTest::newRow("only the last digit") << 5 << 3 << "0,005";
    QTest::newRow("inner zero kept, trailing dropped") << 1050 << 3 << "1,05";
    QTest::newRow("zero") << 0 << 0 << "0";
    QTest::newRow("zero with decimals") << 0 << 3 << "0";
}

void TestDecimalText::decimalText()
{
    // n / 10^d is written shortest: no leading zero, no trailing zero, no trailing comma.
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QString, text);

    QCOMPARE(QString::fromStdString(::decimalText(static_cast<std::uint32_t>(n), d)), text);
}

void TestDecimalText::decimalTextAgreesWithDivision_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<double>("unit");
    QTest::newRow("units") << 0 << 1.0;
    QTest::newRow("tenths") << 1 << 10.0;
    QTest::newRow("hundredths") << 2 << 100.0;
    QTest::newRow("thousandths") << 3 << 1000.0;
}

void TestDecimalText::decimalTextAgreesWithDivision()
{
    // The text is that of n / 10^d in the general format, 15 significant digits, with a comma.
    QFETCH(int, d);
    QFETCH(double, unit);

    for (int n = 0; n <= 20000; ++n) {
        const QString expected = QString::number(n / unit, 'g', 15).replace(u'.', u',');
        const QString text = QString::fromStdString(::decimalText(static_cast<std::uint32_t>(n), d));
        QVERIFY2(text == expected, qPrintable(QStringLiteral("n %1: %2, expected %3").arg(n).arg(text, expected)));
    }
}

void TestDecimalText::readingIsRight_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("exact text") << Level::tenths << 47 << "4,7" << true;
    QTest::newRow("point instead of comma") << Level::tenths << 47 << "4.7" << false;
    QTest::newRow("trailing zero") << Level::tenths << 47 << "4,70" << false;
    QTest::newRow("leading zero") << Level::tenths << 47 << "04,7" << false;
    QTest::newRow("space before") << Level::tenths << 47 << " 4,7" << false;
    QTest::newRow("space after") << Level::tenths << 47 << "4,7 " << false;
    QTest::newRow("line break after") << Level::tenths << 47 << "4,7\n" << false;
    QTest::newRow("another value") << Level::tenths << 47 << "4,8" << false;
    QTest::newRow("empty") << Level::tenths << 47 << "" << false;
    QTest::newRow("zero integer part") << Level::tenths << 7 << "0,7" << true;
    QTest::newRow("zero integer part left out") << Level::tenths << 7 << ",7" << false;
    QTest::newRow("hundredths") << Level::hundredths << 3 << "0,03" << true;
    QTest::newRow("thousandths") << Level::thousandths << 15039 << "15,039" << true;
    QTest::newRow("thousandths, digit left out") << Level::thousandths << 15039 << "15,39" << false;
}

void TestDecimalText::readingIsRight()
{
    // A reading is right only when it is the abscissa's text exactly, character for character.
    QFETCH(Level, level);
    QFETCH(int, target);
    QFETCH(QString, typed);
    QFETCH(bool, right);

    Question q;
    q.target = static_cast<std::uint16_t>(target);
    QCOMPARE(::readingIsRight(typed.toStdString(), q, level), right);
}

void TestDecimalText::tickLabels_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("firstMajor");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("tenths") << Level::tenths << 7 << QStringList{"7", "8", "9", "10"};
    QTest::newRow("hundredths, reaching a unit") << Level::hundredths << 47 << QStringList{"4,7", "4,8", "4,9", "5"};
    QTest::newRow("hundredths, below one") << Level::hundredths << 1 << QStringList{"0,1", "0,2", "0,3", "0,4"};
    QTest::newRow("thousandths") << Level::thousandths << 1203 << QStringList{"12,03", "12,04", "12,05", "12,06"};
    QTest::newRow("thousandths, passing a tenth")
        << Level::thousandths << 1498 << QStringList{"14,98", "14,99", "15", "15,01"};
}

void TestDecimalText::tickLabels()
{
    // Labelled tick a shows firstMajor + a - 1 major steps, with one decimal fewer than the level.
    QFETCH(Level, level);
    QFETCH(int, firstMajor);
    QFETCH(QStringList, labels);

    Question q;
    q.firstMajor = static_cast<std::uint16_t>(firstMajor);
    QStringList texts;
    for (int a = 1; a <= 4; ++a)
        texts << QString::fromStdString(tickLabel(q, level, a));
    QCOMPARE(texts, labels);
}

QTEST_APPLESS_MAIN(TestDecimalText)
#include "tst_decimaltext.moc"

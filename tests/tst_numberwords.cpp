// Numbers said in French words, in units as taught in class and with "virgule".
#include "numberwordscases.h"

#include "game/numberwords.h"

#include <QTest>

class TestNumberWords : public QObject {
    Q_OBJECT

private slots:
    void bothReadings_data();
    void bothReadings();
    void feminine_data();
    void feminine();
};

void TestNumberWords::bothReadings_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < numberWordsCases.size(); ++i)
        QTest::newRow(numberWordsCases[i].written) << int(i);
}

void TestNumberWords::bothReadings()
{
    // A number is said in words spelled right, in the teacher's reading; a writing that is not
    // the shortest is said sign by sign.
    QFETCH(int, row);
    const NumberWordsCase& test = numberWordsCases[static_cast<std::size_t>(row)];
    QCOMPARE(QString::fromStdString(numberWords(test.written, NumberReading::units)), QString::fromUtf8(test.units));
    QCOMPARE(QString::fromStdString(numberWords(test.written, NumberReading::comma)), QString::fromUtf8(test.comma));
}

void TestNumberWords::feminine_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < feminineCases.size(); ++i)
        QTest::newRow(feminineCases[i].written) << int(i);
}

void TestNumberWords::feminine()
{
    // Before a feminine noun a number ending in un says une; no other changes.
    QFETCH(int, row);
    const FeminineCase& test = feminineCases[static_cast<std::size_t>(row)];
    QCOMPARE(QString::fromStdString(numberWords(test.written, NumberReading::units, Gender::feminine)),
             QString::fromUtf8(test.words));
}

QTEST_APPLESS_MAIN(TestNumberWords)
#include "tst_numberwords.moc"

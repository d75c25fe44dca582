// The words a speech engine is given for the texts a pupil meets.
#include "pupiltexts.h"
#include "speechcases.h"

#include "game/numberwords.h"
#include "game/settings.h"
#include "game/speech.h"
#include "model/random.h"

#include <QTest>

#include <algorithm>

class TestSpeech : public QObject {
    Q_OBJECT

private slots:
    void shownText_data();
    void shownText();
    void typedText_data();
    void typedText();
    void wholeSeriesInWords_data();
    void wholeSeriesInWords();
    void teacherHearsTheCaption_data();
    void teacherHearsTheCaption();
};

void TestSpeech::shownText_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < spokenCases.size(); ++i)
        QTest::newRow(spokenCases[i].name) << int(i);
}

void TestSpeech::shownText()
{
    // A text is said in words, numbers in the teacher's reading, its signs said or left out,
    // each line a sentence.
    QFETCH(int, row);
    const SpokenCase& test = spokenCases[static_cast<std::size_t>(row)];
    QCOMPARE(QString::fromStdString(spokenText(test.shown, test.reading)), QString::fromUtf8(test.spoken));
}

void TestSpeech::typedText_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < typedCases.size(); ++i)
        QTest::newRow(typedCases[i].name) << int(i);
}

void TestSpeech::typedText()
{
    // The pupil's answer is recalled as typed: a number read as one, anything else sign by
    // sign, as much as the line shows.
    QFETCH(int, row);
    const SpokenCase& test = typedCases[static_cast<std::size_t>(row)];
    QCOMPARE(QString::fromStdString(spokenTypedCaption(test.shown, test.reading)), QString::fromUtf8(test.spoken));
}

void TestSpeech::wholeSeriesInWords_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("reading");
    for (int level = 1; level <= 3; ++level) {
        QTest::addRow("level %d, units", level) << level << int(NumberReading::units);
        QTest::addRow("level %d, virgule", level) << level << int(NumberReading::comma);
    }
}

void TestSpeech::wholeSeriesInWords()
{
    // Every text of a series, at every level, is said in words alone: no digit, no sign an
    // engine would spell, and each abscissa said as numberWords says it.
    QFETCH(int, level);
    QFETCH(int, reading);
    const auto how = static_cast<NumberReading>(reading);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        RandomEngine random(seed);
        Series series;
        makeSeries(series, static_cast<Level>(level), random);
        const PupilTexts texts = pupilTexts(series, static_cast<Level>(level));
        std::vector<std::string> spoken;
        for (const std::string& shown : texts.shown)
            spoken.push_back(spokenText(shown, how));
        for (const std::string& typed : texts.typed)
            spoken.push_back(spokenTypedCaption(typed, how));
        for (const std::string& words : spoken) {
            if (!unsaidCharacter(words).empty())
                QFAIL(qPrintable(QStringLiteral("seed %1: \"%2\" in \"%3\"")
                                     .arg(seed)
                                     .arg(QString::fromStdString(unsaidCharacter(words)), QString::fromStdString(words))));
        }
        for (int i = 1; i <= questionsPerSeries; ++i) {
            const std::string abscissa = abscissaText(series[i], static_cast<Level>(level));
            const std::string said = spokenText(controllerTexts::correctionCaption + "\n" + abscissa, how);
            QVERIFY2(said.ends_with(" " + numberWords(abscissa, how) + "."), said.c_str());
        }
    }
}

void TestSpeech::teacherHearsTheCaption_data()
{
    QTest::addColumn<int>("reading");
    QTest::newRow("unites") << int(NumberReading::units);
    QTest::newRow("virgule") << int(NumberReading::comma);
}

void TestSpeech::teacherHearsTheCaption()
{
    // The teacher's choice of reading quotes what the pupil will hear.
    QFETCH(int, reading);
    const auto how = static_cast<NumberReading>(reading);
    const auto infos = settingInfos();
    const auto info = std::find_if(infos.begin(), infos.end(), [](const SettingInfo& i) { return i.name == "lecture-nombres"; });
    QVERIFY(info != infos.end());
    const std::string caption(info->choices[static_cast<std::size_t>(reading)].caption);
    QVERIFY2(caption.find("«\u00A0" + numberWords("4,835", how) + "\u00A0»") != std::string::npos, caption.c_str());
    QCOMPARE(parseSettings({{"lecture-nombres", std::string(info->choices[static_cast<std::size_t>(reading)].value)}})
                 .settings.numberReading,
             how);
}

QTEST_APPLESS_MAIN(TestSpeech)
#include "tst_speech.moc"

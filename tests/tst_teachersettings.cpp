// The real window shaped by a teacher's settings, played with a pupil's clicks and keys.
#include "offscreen.h"
#include "windowdriver.h"

#include "game/settings.h"

#include <QLabel>
#include <QRadioButton>

class TestTeacherSettings : public QObject {
    Q_OBJECT

private slots:
    void windowFollowsTheSettings_data();
    void windowFollowsTheSettings();
};

void TestTeacherSettings::windowFollowsTheSettings_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("one level offered") << "niveaux=2" << false;
    QTest::newRow("one level offered, by keys") << "niveaux=3" << true;
    QTest::newRow("two levels offered") << "niveaux=2,3" << false;
    QTest::newRow("placing only") << "questions=placer" << false;
    QTest::newRow("reading only") << "questions=lire" << false;
    QTest::newRow("Quitter hidden, a code shown") << "quitter=non&serie=cm2b" << false;
}

void TestTeacherSettings::windowFollowsTheSettings()
{
    // Through a whole series and back: the window shows the levels offered (one alone already
    // chosen, "Nouvelle série" taking the keyboard), asks only the kinds set, hides Quitter
    // when told, and shows the code in its corner.
    QFETCH(QString, query);
    QFETCH(bool, byKeys);
    const Settings settings = parseSettings(queryPairs(query.toStdString() + "&aides=non")).settings;
    PlayedWindow session(3, settings);
    WindowDriver& pupil = session.pupil;
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    const Level only = settings.onlyLevel();
    if (only == Level::none) {
        pupil.chooseLevel(settings.offers(Level::tenths) ? Level::tenths : Level::hundredths);
    } else {
        QCOMPARE(pupil.state().phase, Phase::ready);
        const auto* button = pupil.as<QRadioButton>(static_cast<Control>(static_cast<int>(Control::level1) + static_cast<int>(only) - 1));
        QVERIFY(button->isChecked());
        QCOMPARE(QApplication::focusWidget(), pupil.widget(Control::depart));
    }
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    if (byKeys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    else
        pupil.click(Control::depart);
    pupil.seriesStarted = true;
    for (int i = 1; i <= questionsPerSeries; ++i) {
        QCOMPARE(int(pupil.state().questionIndex), i);
        if (settings.kinds != QuestionKinds::mixed)
            QCOMPARE(pupil.q().isPlacing(), settings.kinds == QuestionKinds::placing);
        QCOMPARE(pupil.visible(), pupil.expectedVisible());
        pupil.answerRight();
    }
    QCOMPARE(pupil.messages, QStringList{QStringLiteral("C'est terminé, votre score est 10 sur 10")});
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    QCOMPARE(pupil.as<QLabel>(Control::serie)->text().toStdString(), codeCaption(settings));
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestTeacherSettings)
#include "tst_teachersettings.moc"

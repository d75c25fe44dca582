// The real window shaped by a teacher's settings, played with a pupil's clicks and keys.
#include "offscreen.h"
#include "windowdriver.h"

#include "game/aids.h"
#include "game/settings.h"
#include "ui/startoptions.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

class TestTeacherSettings : public QObject {
    Q_OBJECT

private slots:
    void windowFollowsTheSettings_data();
    void windowFollowsTheSettings();
    void schoolFileSlipIsShown_data();
    void schoolFileSlipIsShown();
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

void TestTeacherSettings::schoolFileSlipIsShown_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("line");
    QTest::newRow("an unknown key") << QByteArray("couleur=rouge\nniveaux=2\n") << "niveaux=2"
                                    << "Réglage inconnu « couleur » : les réglages sont niveaux, questions, serie, "
                                       "quitter, aides, lecture et lecture-nombres.";
    QTest::newRow("a bad value") << QByteArray("niveaux=4\nquitter=non\n") << "quitter=non"
                                 << "Réglage niveaux : « 4 » n'est pas accepté ; valeurs possibles : 1, 2, 3 ou "
                                    "plusieurs séparés par des virgules (par exemple 1,3).";
}

void TestTeacherSettings::schoolFileSlipIsShown()
{
    // A slip in the school's file never stops a pupil: the window opens with that setting's
    // default and the file's other settings, and says the line above the level choice, whole.
    QFETCH(QByteArray, file);
    QFETCH(QString, query);
    QFETCH(QString, line);
    QTemporaryDir system;
    QVERIFY(QDir(system.path()).mkdir(QStringLiteral("virgolande")));
    QFile conf(system.filePath(QStringLiteral("virgolande/virgolande.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    QCOMPARE(conf.write(file), file.size());
    conf.close();
    qputenv("XDG_CONFIG_DIRS", system.path().toLocal8Bit());

    FixedSeedRandom random(3);
    Tfm fm(random, readStartOptions({}));
    fm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    WindowDriver pupil(fm);
    QVERIFY(fm.game().settings() == parseSettings(queryPairs(query.toStdString())).settings);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    const auto* said = fm.findChild<QLabel*>(QStringLiteral("settingsError"));
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), line);
    QCOMPARE(said->geometry(), fm.windowRect(refusalPlace));
    QVERIFY(said->sizeHint().width() <= said->width());
    QVERIFY(!said->geometry().intersects(pupil.widget(Control::asklevel)->geometry()));
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestTeacherSettings)
#include "tst_teachersettings.moc"

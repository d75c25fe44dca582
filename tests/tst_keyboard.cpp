// A whole series played with the keyboard alone: Tab, arrows, CTRL with the arrows and page keys, Space and typing.
#include "offscreen.h"
#include "seeds.h"
#include "windowdriver.h"

#include "game/aids.h"

#include <QMessageBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QWindow>

#include <algorithm>

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void wholeSeriesWithKeysOnly();
    void enterAndSpacePressAFocusedButton_data();
    void enterAndSpacePressAFocusedButton();
    void restoredWindowGivesTheKeyboardToItsMessage();
    void helpOpensAndCloses_data();
    void helpOpensAndCloses();
};

void TestKeyboard::wholeSeriesWithKeysOnly()
{
    // Keys alone reach every control a series needs, and the keyboard is always where the pupil needs it.
    PlayedWindow session(seedWhere(Level::hundredths, [](const Series& s) {
        int placing = 0;
        for (int i = 1; i <= 10; ++i)
            placing += s[i].isPlacing();
        return placing >= 3 && placing <= 7;
    }));
    WindowDriver& pupil = session.pupil;
    pupil.keyboardOnly = true;
    const auto focus = [&] { return QApplication::focusWidget(); };

    QCOMPARE(focus(), pupil.widget(Control::level1));
    // The levels are one radio group: arrows move between them without choosing.
    pupil.key(Qt::Key_Down);
    pupil.key(Qt::Key_Down);
    pupil.key(Qt::Key_Up);
    QCOMPARE(pupil.state().phase, Phase::choosingLevel);
    QCOMPARE(focus(), pupil.widget(Control::level2));
    pupil.key(Qt::Key_Space);
    QCOMPARE(pupil.state().level, Level::hundredths);
    QCOMPARE(focus(), pupil.widget(Control::depart));
    pupil.key(Qt::Key_Space);
    pupil.seriesStarted = true;

    int score = 0;
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(int(pupil.state().questionIndex), i);
        QCOMPARE(pupil.visible(), pupil.expectedVisible());
        const bool right = i % 4 != 2;
        const Question& q = pupil.q();
        if (q.isPlacing()) {
            QTRY_COMPARE(focus(), pupil.widget(Control::potard));
            // As a pupil reads the line: CTRL and page up from labelled tick to labelled tick while
            // the next one is not past the answer, then CTRL and the arrows from graduation to graduation.
            const int wanted = pupil.targetPosition() + (right ? 0 : minorStepPixels);
            int presses = 0;
            const auto press = [&](Qt::Key key) {
                pupil.key(key, Qt::ControlModifier);
                ++presses;
            };
            for (Control tick : {Control::g01, Control::g02, Control::g03, Control::g04}) {
                // A labelled tick's bar stands one pixel right of its left edge.
                if (positionUnderPointer(pupil.widget(tick)->x() + 1) <= wanted)
                    press(Qt::Key_PageUp);
            }
            while (pupil.slider()->value() < wanted)
                press(Qt::Key_Right);
            QCOMPARE(pupil.slider()->value(), wanted);
            QVERIFY2(presses <= 15, qPrintable(QString::number(presses)));
        } else {
            QTRY_COMPARE(focus(), pupil.widget(Control::rep));
            pupil.typeKeys(right ? QString::fromStdString(abscissaText(q, Level::hundredths)) : QStringLiteral("0,1"));
        }
        pupil.key(Qt::Key_Tab);
        QCOMPARE(focus(), pupil.widget(Control::valid));
        pupil.key(Qt::Key_Space);
        if (right) {
            ++score;
            continue;
        }
        QCOMPARE(pupil.state().phase, Phase::correcting);
        // The window takes the keyboard back once the message box has gone.
        QTRY_COMPARE(focus(), pupil.widget(Control::ok));
        pupil.key(Qt::Key_Space);
    }

    QCOMPARE(pupil.messages.last(), QStringLiteral("C'est terminé, votre score est %1 sur 10").arg(score));
    QCOMPARE(pupil.messages.size(), 1 + 10 - score);
    QCOMPARE(pupil.state().phase, Phase::choosingLevel);
    QTRY_COMPARE(focus(), pupil.widget(Control::level1));
}

void TestKeyboard::enterAndSpacePressAFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addRow("Space") << Qt::Key_Space;
    QTest::addRow("Enter") << Qt::Key_Return;
    QTest::addRow("keypad Enter") << Qt::Key_Enter;
}

void TestKeyboard::enterAndSpacePressAFocusedButton()
{
    // A push button with the keyboard is pressed by Space and by either Enter key, once.
    QFETCH(Qt::Key, key);
    PlayedWindow session(seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.keyboardOnly = true;
    pupil.chooseLevel(Level::tenths);
    QCOMPARE(QApplication::focusWidget(), pupil.widget(Control::depart));
    pupil.key(key);
    QCOMPARE(int(pupil.state().questionIndex), 1);
    pupil.seriesStarted = true;
    QTRY_COMPARE(QApplication::focusWidget(), pupil.widget(Control::rep));
    pupil.typeKeys(QString::fromStdString(abscissaText(pupil.q(), Level::tenths)));
    pupil.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pupil.widget(Control::valid));
    pupil.key(key);
    QCOMPARE(int(pupil.state().questionIndex), 2);
    QCOMPARE(pupil.as<QProgressBar>(Control::jarre)->value(), 1);
}

void TestKeyboard::restoredWindowGivesTheKeyboardToItsMessage()
{
    // Minimised and restored while a message waits, the window hands the keyboard to the message.
    PlayedWindow session(seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    Tfm& fm = session.fm;
    pupil.keyboardOnly = true;
    bool restored = false;
    pupil.whileMessageOpen = [&](const QString&) {
        QMessageBox* box = WindowDriver::openMessage();
        QVERIFY(box);
        QSignalSpy focusWindows(qApp, &QGuiApplication::focusWindowChanged);
        fm.showMinimized();
        QCoreApplication::processEvents();
        fm.showMaximized();
        fm.activateWindow();
        // First the window is active again, as a window manager makes it; then the message.
        const auto windowWasActive = [&] {
            return std::any_of(focusWindows.begin(), focusWindows.end(),
                               [&](const QList<QVariant>& args) { return args.at(0).value<QWindow*>() == fm.windowHandle(); });
        };
        QTRY_VERIFY(windowWasActive());
        QTRY_COMPARE(QApplication::activeWindow(), box);
        restored = true;
    };
    pupil.start(Level::tenths);
    pupil.typeAnswer(QStringLiteral("?"));
    pupil.click(Control::valid);
    QVERIFY(restored);
    QCOMPARE(pupil.state().phase, Phase::correcting);
}

void TestKeyboard::helpOpensAndCloses_data()
{
    QTest::addColumn<bool>("byF1");          // else a click on "?"
    QTest::addColumn<bool>("keyboard");      // closed by a key, else by a click on OK
    QTest::addColumn<Qt::Key>("closeKey");
    QTest::addRow("F1, Escape") << true << true << Qt::Key_Escape;
    QTest::addRow("F1, OK") << true << false << Qt::Key_Return;
    QTest::addRow("?, Enter") << false << true << Qt::Key_Return;
    QTest::addRow("?, OK") << false << false << Qt::Key_Return;
}

void TestKeyboard::helpOpensAndCloses()
{
    // The help opens from "?" or F1 as a modal message, named for a screen reader, closes by
    // OK, Enter or Escape, and leaves the question as it was.
    QFETCH(bool, byF1);
    QFETCH(bool, keyboard);
    QFETCH(Qt::Key, closeKey);
    PlayedWindow session(seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing(); }), Settings{});
    WindowDriver& pupil = session.pupil;
    pupil.keyboardOnly = keyboard;
    pupil.answerKey = closeKey;
    QCOMPARE(pupil.widget(Control::aide)->accessibleName(), QStringLiteral("Aide"));
    pupil.start(Level::tenths);
    QTRY_COMPARE(QApplication::focusWidget(), pupil.widget(Control::rep));
    if (byF1)
        pupil.key(Qt::Key_F1);
    else
        pupil.click(Control::aide);
    const bool readAloud = pupil.fm().game().settings().readAloudMode() != ReadAloud::off;
    QCOMPARE(pupil.messages, QStringList{QString::fromStdString(helpMessage(readAloud))});
    QTRY_VERIFY(!WindowDriver::openMessage());
    QCOMPARE(pupil.state().phase, Phase::asking);
    QCOMPARE(int(pupil.state().questionIndex), 1);
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

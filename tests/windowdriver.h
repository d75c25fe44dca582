#pragma once

#include "phases.h"
#include "seeds.h"

#include "model/decimaltext.h"
#include "model/geometry.h"
#include "ui/jeu.h"
#include "ui/reportdialog.h"
#include "ui/slider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <set>
#include <utility>

// The pupil's hand: a mouse, or a finger on a touch screen (or a whiteboard's pen).
enum class Hand { mouse, finger };

// Plays the real window as a pupil does, with mouse clicks, drags and keys, and answers
// each message box with its OK button after letting the test look at the window
// while the box is open: a pupil's action returns once every message it opened is answered.
class WindowDriver : public QObject {
public:
    explicit WindowDriver(Tfm& fm)
        : m_fm(fm)
    {
        qApp->installEventFilter(this);
    }
    ~WindowDriver() override { qApp->removeEventFilter(this); }

    QStringList messages;
    // Reports opened by "Voir le détail", each closed with "Fermer" once open.
    int reportsSeen = 0;
    std::function<void(const QString&)> whileMessageOpen;
    // Answer message boxes with a key (Enter, unless told) rather than a click on OK.
    bool keyboardOnly = false;
    Qt::Key answerKey = Qt::Key_Return;
    bool seriesStarted = false;

    Tfm& fm() const { return m_fm; }

    // The message box on screen, if any.
    static QMessageBox* openMessage()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                return box;
        }
        return nullptr;
    }
    QWidget* widget(Control control) const { return m_fm.control(control); }
    template <class T>
    T* as(Control control) const { return static_cast<T*>(widget(control)); }
    QSlider* slider() const { return as<QSlider>(Control::potard); }
    QLineEdit* rep() const { return as<QLineEdit>(Control::rep); }

    const GameState& state() const { return m_fm.game().state(); }
    const Question& q() const { return m_fm.game().currentQuestion(); }
    int targetPosition() const { return targetLeft(q()) - sliderOffset; }

    // Events go through the window, as from the mouse and keyboard: they reach whatever
    // lies at that point, and nothing while a message box blocks the window.
    QWindow* window() const { return m_fm.windowHandle(); }

    QPoint inWindow(Control control, QPoint point) const { return widget(control)->mapTo(&m_fm, point); }

    void click(Control control) { click(control, widget(control)->rect().center()); }
    void click(Control control, QPoint point)
    {
        QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow(control, point));
        settle();
    }

    // On the caption's text, where a pupil clicks.
    void chooseLevel(Level level)
    {
        const Control button = level == Level::tenths       ? Control::level1
                               : level == Level::hundredths ? Control::level2
                                                            : Control::level3;
        click(button, QPoint(120, widget(button)->height() / 2));
    }

    void start(Level level)
    {
        chooseLevel(level);
        click(Control::depart);
        seriesStarted = true;
    }

    // The thumb's notch, right under A's cross (between design columns value - 1 and value).
    QPoint thumbCentre() const
    {
        return {qRound(slider()->value() * m_fm.designScale()), slider()->height() / 2};
    }

    // Grabs the thumb and drags it, one design pixel a position.
    void dragSliderTo(int position)
    {
        const QPoint grab = inWindow(Control::potard, thumbCentre());
        const QPoint drop = grab + QPoint(qRound((position - slider()->value()) * m_fm.designScale()), 0);
        QTest::mousePress(window(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(window(), drop);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, drop);
        settle();
    }

    // Presses, moves and lifts the mouse button or a finger, at points of the window.
    void press(Hand hand, QPoint point)
    {
        if (hand == Hand::mouse)
            QTest::mousePress(window(), Qt::LeftButton, {}, point);
        else
            QTest::touchEvent(window(), touchScreen()).press(0, point);
        settle();
    }
    void moveTo(Hand hand, QPoint point)
    {
        if (hand == Hand::mouse)
            QTest::mouseMove(window(), point);
        else
            QTest::touchEvent(window(), touchScreen()).move(0, point);
        settle();
    }
    void lift(Hand hand, QPoint point)
    {
        if (hand == Hand::mouse)
            QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
        else
            QTest::touchEvent(window(), touchScreen()).release(0, point);
        settle();
    }
    void tap(Hand hand, QPoint point)
    {
        press(hand, point);
        lift(hand, point);
    }
    // As fast as a hand can: a double click, or two taps in a row.
    void doubleClick(Hand hand, QPoint point)
    {
        if (hand == Hand::mouse) {
            QTest::mouseDClick(window(), Qt::LeftButton, {}, point);
            settle();
        } else {
            tap(hand, point);
            tap(hand, point);
        }
    }

    static QPointingDevice* touchScreen()
    {
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window(), key, modifiers);
        settle();
    }

    // Clicks into the answer box, then types each character as the key that gives it,
    // whatever its script; a long text is pasted, as nobody types it.
    void typeAnswer(const QString& text)
    {
        click(Control::rep);
        if (text.size() > 100) {
            QGuiApplication::clipboard()->setText(text);
            key(Qt::Key_V, Qt::ControlModifier);
            return;
        }
        typeKeys(text);
    }

    // Types into whatever has the keyboard.
    void typeKeys(const QString& text)
    {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        settle();
    }

    // What a pupil does after an action: reads and answers every message it opened, and
    // closes the report it opened.
    void settle()
    {
        // Not the box being read (the test acts while it is open): it is answered after.
        for (QMessageBox* box = openMessage(); box && !box->property("answered").toBool(); box = openMessage())
            answer(box);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* report = qobject_cast<ReportDialog*>(window); report && report->isVisible())
                close(report);
        }
    }

    void answerRight()
    {
        if (q().isPlacing())
            dragSliderTo(targetPosition());
        else
            typeAnswer(QString::fromStdString(abscissaText(q(), state().level)));
        click(Control::valid);
    }

    // On the neighbouring graduation, or a text that is no number.
    void giveWrongAnswer()
    {
        if (q().isPlacing())
            dragSliderTo(targetPosition() + minorStepPixels);
        else
            typeAnswer(QStringLiteral("?"));
        click(Control::valid);
    }

    void answerWrong()
    {
        giveWrongAnswer();
        click(Control::ok);
    }

    std::set<Control> visible() const
    {
        std::set<Control> shown;
        for (int i = 0; i < controlCount; ++i) {
            if (widget(static_cast<Control>(i))->isVisible())
                shown.insert(static_cast<Control>(i));
        }
        return shown;
    }

    std::set<Control> expectedVisible() const
    {
        const Phase phase = state().phase;
        const bool inQuestion = phase == Phase::asking || phase == Phase::correcting;
        return visibleControls(phase, inQuestion && q().isPlacing(), !seriesStarted, m_fm.game().settings(),
                               {widget(Control::votre)->isVisible(), widget(Control::erreurs)->isVisible()});
    }

protected:
    // A box opened by what the test did itself, outside the pupil's actions, is answered as
    // soon as events are processed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                QMetaObject::invokeMethod(this, [this, box = QPointer<QMessageBox>(box)] { answer(box); },
                                          Qt::QueuedConnection);
            } else if (auto* report = qobject_cast<ReportDialog*>(watched)) {
                QMetaObject::invokeMethod(this, [this, report = QPointer<ReportDialog>(report)] { close(report); },
                                          Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void close(ReportDialog* report)
    {
        if (!report || !report->isVisible() || report->property("closed").toBool())
            return;
        report->setProperty("closed", true);
        ++reportsSeen;
        QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("fermer")), Qt::LeftButton);
    }

    void answer(QMessageBox* box)
    {
        // Once: the box shown may be answered by the pupil's action or by the queued answer.
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        messages << box->text();
        if (whileMessageOpen)
            whileMessageOpen(box->text());
        if (keyboardOnly) {
            QTest::keyClick(box->windowHandle(), answerKey);
            return;
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
    }

    Tfm& m_fm;
};

// A shown, active window drawing its series from a fixed seed, and a pupil to play it.
struct PlayedWindow {
    explicit PlayedWindow(std::uint32_t seed, Settings settings = describedSettings(),
                          SpeechEngineInterface* speech = nullptr)
        : random(seed)
        , fm(random, std::move(settings), speech)
        , pupil(fm)
    {
        fm.show();
        if (!QTest::qWaitForWindowActive(&fm))
            qFatal("the window did not open");
    }

    FixedSeedRandom random;
    Tfm fm;
    WindowDriver pupil;
};

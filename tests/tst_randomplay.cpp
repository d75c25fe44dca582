// The real window played at random, as a pupil who tries everything might, with the
// game's rules checked after every event. A failure names its seed and event so that
// the run can be replayed with that row alone.
#include "offscreen.h"
#include "seeds.h"
#include "windowdriver.h"

#include "ui/disc.h"

#include <QClipboard>
#include <QProgressBar>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int eventsPerSeed = 1500;

QString names(const std::set<Control>& controls, const WindowDriver& pupil)
{
    QStringList list;
    for (Control control : controls)
        list << pupil.widget(control)->objectName();
    return list.join(QLatin1Char(' '));
}

// What a pupil may type: nothing, numbers right and wrong, other scripts, control
// characters, and a 100 KB text pasted.
QString longText()
{
    static const QString text = [] {
        QString t;
        const QString piece = QStringLiteral("4,7 четыре 四 ٤٫٥ \u202e\u0301 ");
        while (t.size() < 100 * 1024)
            t += piece;
        return t.left(100 * 1024);
    }();
    return text;
}

// The pupil's whims come from a generator of their own, a different engine from the
// game's, so a seed gives both the same series and the same play on every run.
class RandomPupil {
public:
    RandomPupil(WindowDriver& pupil, std::uint32_t seed)
        : m_pupil(pupil)
        , m_engine(seed)
    {
    }

    // Does one thing to the window and says what it was.
    QString act()
    {
        switch (below(16)) {
        case 0:
        case 1:
        case 2:
            return clickVisibleControl();
        case 3:
            return clickAnywhere();
        case 4:
            return dragSlider();
        case 5:
            return clickChannel();
        case 6:
        case 7:
            return pressKey();
        case 8:
            return type();
        case 9:
            return clickValidOrOk();
        case 10:
            return chooseLevelAndStart();
        case 11:
            return dragPointA();
        case 12:
            return dragFromLine();
        case 13:
            return handOnSlider();
        case 14:
            return doubleClickValidOrOk();
        default:
            return answerRight();
        }
    }

private:
    int below(int n) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(n)); }

    // An empty label is zero pixels wide: the pupil then clicks its left edge.
    QPoint pointIn(const QRect& rect)
    {
        return rect.topLeft() + QPoint(below(std::max(1, rect.width())), below(std::max(1, rect.height())));
    }

    // Quitter would end the play; every other control is fair game.
    bool onQuit(QPoint inWindow) const { return m_pupil.widget(Control::quit)->geometry().contains(inWindow); }

    void clickWindow(QPoint point)
    {
        if (!onQuit(point))
            QTest::mouseClick(m_pupil.window(), Qt::LeftButton, {}, point);
    }

    QString clickVisibleControl()
    {
        std::set<Control> shown = m_pupil.visible();
        shown.erase(Control::quit);
        auto it = shown.begin();
        std::advance(it, below(static_cast<int>(shown.size())));
        QWidget* widget = m_pupil.widget(*it);
        const QPoint point = pointIn(widget->rect());
        m_pupil.click(*it, point);
        return QStringLiteral("click on %1 at %2,%3").arg(widget->objectName()).arg(point.x()).arg(point.y());
    }

    QString clickAnywhere()
    {
        const QPoint point = pointIn(m_pupil.fm().rect());
        clickWindow(point);
        return QStringLiteral("click in the window at %1,%2").arg(point.x()).arg(point.y());
    }

    // Grabs the thumb, or the channel anywhere, and lets go anywhere along it, even past its ends.
    QString dragSlider()
    {
        QWidget* slider = m_pupil.slider();
        const bool onThumb = below(2) == 0;
        const QPoint grab = onThumb ? m_pupil.thumbCentre() : pointIn(slider->rect());
        const QPoint drop(below(slider->width() + 100) - 50, below(slider->height() + 20) - 10);
        QTest::mousePress(m_pupil.window(), Qt::LeftButton, {}, slider->mapTo(&m_pupil.fm(), grab));
        QTest::mouseMove(m_pupil.window(), slider->mapTo(&m_pupil.fm(), (grab + drop) / 2));
        QTest::mouseMove(m_pupil.window(), slider->mapTo(&m_pupil.fm(), drop));
        QTest::mouseRelease(m_pupil.window(), Qt::LeftButton, {}, slider->mapTo(&m_pupil.fm(), drop));
        return QStringLiteral("drag from %1,%2 to %3,%4 of the slider").arg(grab.x()).arg(grab.y()).arg(drop.x()).arg(drop.y());
    }

    QString clickChannel()
    {
        const QPoint point = pointIn(m_pupil.slider()->rect());
        clickWindow(m_pupil.inWindow(Control::potard, point));
        return QStringLiteral("click on the slider at %1").arg(point.x());
    }

    Hand anyHand() { return below(2) == 0 ? Hand::mouse : Hand::finger; }

    static QString handName(Hand hand) { return hand == Hand::mouse ? QStringLiteral("mouse") : QStringLiteral("finger"); }

    // Presses, drags through the middle and lets go, anywhere in the window.
    QString drag(Hand hand, QPoint from, QPoint to, const QString& what)
    {
        const QRect window = m_pupil.fm().rect();
        to.setX(std::clamp(to.x(), 0, window.width() - 1));
        to.setY(std::clamp(to.y(), 0, window.height() - 1));
        m_pupil.press(hand, from);
        m_pupil.moveTo(hand, (from + to) / 2);
        m_pupil.moveTo(hand, to);
        m_pupil.lift(hand, to);
        return QStringLiteral("%1 drag from %2,%3 to %4,%5 %6")
            .arg(handName(hand))
            .arg(from.x())
            .arg(from.y())
            .arg(to.x())
            .arg(to.y())
            .arg(what);
    }

    // Takes point A anywhere on its picture, shown or not, and lets go anywhere along the line, or off it.
    QString dragPointA()
    {
        QWidget* pointA = m_pupil.widget(Control::pt);
        const QPoint grab = pointA->mapTo(&m_pupil.fm(), pointIn(pointA->rect()));
        return drag(anyHand(), grab, QPoint(below(1100) - 40, grab.y() + below(81) - 40), QStringLiteral("from A"));
    }

    // Presses on the line, or where it would be, and drags a little or far.
    QString dragFromLine()
    {
        QWidget* line = m_pupil.widget(Control::dg);
        const QPoint grab = line->mapTo(&m_pupil.fm(), pointIn(line->rect()));
        const int reach = below(2) == 0 ? 30 : 600;
        return drag(anyHand(), grab, grab + QPoint(below(2 * reach + 1) - reach, below(21) - 10),
                    QStringLiteral("from the line"));
    }

    // A finger or the mouse on the slider's box or the strip just around it, a tap or a drag.
    QString handOnSlider()
    {
        const QRect around = m_pupil.slider()->geometry().adjusted(-2, -9, 2, 10);
        const QPoint grab = pointIn(around);
        const QPoint drop = below(3) == 0 ? grab : grab + QPoint(below(301) - 150, below(11) - 5);
        return drag(anyHand(), grab, drop, QStringLiteral("from around the slider"));
    }

    // As fast as a pupil can, on whichever of Valider and OK shows.
    QString doubleClickValidOrOk()
    {
        const Hand hand = anyHand();
        m_pupil.doubleClick(hand, m_pupil.inWindow(Control::valid, m_pupil.widget(Control::valid)->rect().center()));
        return QStringLiteral("%1 double click on Valider/OK").arg(handName(hand));
    }

    // Slider keys, Tab around the window, Space and Enter on whatever has the keyboard.
    QString pressKey()
    {
        static const std::vector<Qt::Key> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                               Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                               Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete};
        static const std::vector<Qt::KeyboardModifiers> modifiers{Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier,
                                                                  Qt::ShiftModifier};
        // Now and then the pupil takes the thumb first, so the keys move the slider.
        if (m_pupil.slider()->isVisible() && below(2) == 0)
            m_pupil.click(Control::potard, m_pupil.thumbCentre());
        const Qt::Key key = keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))];
        const Qt::KeyboardModifiers modifier = modifiers[static_cast<std::size_t>(below(static_cast<int>(modifiers.size())))];
        const int presses = 1 + below(8);
        // Space would press Quitter when it has the keyboard.
        if (key == Qt::Key_Space && QApplication::focusWidget() == m_pupil.widget(Control::quit))
            return QStringLiteral("no key on Quitter");
        for (int i = 0; i < presses; ++i)
            m_pupil.key(key, modifier);
        return QStringLiteral("key %1 (modifiers %2) %3 times").arg(key, 0, 16).arg(modifier.toInt(), 0, 16).arg(presses);
    }

    QString randomText()
    {
        static const QStringList foreign{QStringLiteral("четыре"), QStringLiteral("四点七"), QStringLiteral("٤٫٧"),
                                         QStringLiteral("\U0001f642"), QStringLiteral("e\u0301"),
                                         QStringLiteral("\u202e4,7"), QStringLiteral("\ufeff")};
        static const QString numberChars = QStringLiteral("0123456789,.-+ e");
        QString text;
        switch (below(6)) {
        case 0:
            break;
        case 1:
            for (int n = 1 + below(8); n > 0; --n)
                text += numberChars.at(below(static_cast<int>(numberChars.size())));
            break;
        case 2:
            text = foreign.at(below(static_cast<int>(foreign.size())));
            break;
        case 3:
            for (int n = 1 + below(5); n > 0; --n)
                text += QChar(below(3) == 0 ? 0x7f : below(0x20));
            break;
        case 4:
            if (m_pupil.state().phase != Phase::choosingLevel && m_pupil.state().phase != Phase::ready)
                text = QString::fromStdString(abscissaText(m_pupil.q(), m_pupil.state().level));
            break;
        default:
            // Rarely, as it is the slowest thing a pupil can do.
            if (below(20) == 0)
                text = longText();
            break;
        }
        return text;
    }

    // Into the answer box when it shows, else into whatever has the keyboard; half the
    // time over a selection of everything already there.
    QString type()
    {
        const QString text = randomText();
        if (m_pupil.rep()->isVisible())
            m_pupil.click(Control::rep, pointIn(m_pupil.rep()->rect()));
        if (below(2) == 0)
            m_pupil.key(Qt::Key_A, Qt::ControlModifier);
        if (text.size() > 100) {
            QGuiApplication::clipboard()->setText(text);
            m_pupil.key(Qt::Key_V, Qt::ControlModifier);
        } else {
            m_pupil.typeKeys(text);
        }
        return QStringLiteral("type %1 characters starting %2").arg(text.size()).arg(text.left(10).toHtmlEscaped());
    }

    // On the spot that Valider and OK share, whichever shows, if any.
    QString clickValidOrOk()
    {
        clickWindow(m_pupil.inWindow(Control::valid, m_pupil.widget(Control::valid)->rect().center()));
        return QStringLiteral("click on Valider/OK");
    }

    QString chooseLevelAndStart()
    {
        const auto level = static_cast<Level>(1 + below(3));
        m_pupil.chooseLevel(level);
        m_pupil.click(Control::depart);
        return QStringLiteral("level %1 and Nouvelle série").arg(static_cast<int>(level));
    }

    // Sometimes the pupil knows: the series then moves on, and all its ends are reached.
    QString answerRight()
    {
        const Phase phase = m_pupil.state().phase;
        if (phase != Phase::asking && phase != Phase::correcting)
            return chooseLevelAndStart();
        if (m_pupil.q().isPlacing()) {
            m_pupil.dragSliderTo(m_pupil.targetPosition() + below(3) - 1);
        } else {
            m_pupil.click(Control::rep);
            m_pupil.key(Qt::Key_A, Qt::ControlModifier);
            m_pupil.typeKeys(QString::fromStdString(abscissaText(m_pupil.q(), m_pupil.state().level)));
        }
        clickValidOrOk();
        return QStringLiteral("right answer");
    }

    WindowDriver& m_pupil;
    std::mt19937_64 m_engine;
};

// The rules that hold whatever the pupil does; an empty text when they all do. While a
// message is open its question is being judged, so it may already count as answered.
QString brokenRule(const WindowDriver& pupil, bool messageOpen)
{
    const GameState& state = pupil.state();
    const bool inSeries = state.phase == Phase::asking || state.phase == Phase::correcting;
    const std::set<Control> shown = pupil.visible();
    if (shown.contains(Control::valid) && shown.contains(Control::ok))
        return QStringLiteral("Valider and OK both visible");
    const std::set<Control> expected = pupil.expectedVisible();
    if (shown != expected)
        return QStringLiteral("visible: %1; expected: %2").arg(names(shown, pupil), names(expected, pupil));
    const int jar = pupil.as<QProgressBar>(Control::jarre)->value();
    if (jar != state.score)
        return QStringLiteral("jar %1, score %2").arg(jar).arg(state.score);
    const int answered = !inSeries ? 0
                         : messageOpen || state.phase == Phase::correcting ? state.questionIndex
                                                                            : state.questionIndex - 1;
    if (state.score > answered)
        return QStringLiteral("score %1 after %2 answers").arg(state.score).arg(answered);
    if (inSeries && (state.questionIndex < 1 || state.questionIndex > questionsPerSeries))
        return QStringLiteral("question %1").arg(state.questionIndex);
    const int pointA = pupil.widget(Control::pt)->x();
    const int position = pupil.slider()->value();
    if (inSeries && pupil.q().isPlacing() && pointA != markerLeftForPosition(position))
        return QStringLiteral("point A at %1, slider at %2").arg(pointA).arg(position);
    // Every gesture lets go of A when the hand is lifted.
    if (!messageOpen && pupil.slider()->isSliderDown())
        return QStringLiteral("the slider is still held");
    const QColor disc = static_cast<const Disc*>(pupil.widget(Control::preciz))->colour();
    if (disc != (state.indicator == Indicator::green ? QColor(0, 255, 0) : QColor(255, 0, 0)))
        return QStringLiteral("disc %1 against the game's indicator").arg(disc.name());
    return {};
}

} // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT

private slots:
    void rulesHoldWhateverThePupilDoes_data();
    void rulesHoldWhateverThePupilDoes();
};

void TestRandomPlay::rulesHoldWhateverThePupilDoes_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestRandomPlay::rulesHoldWhateverThePupilDoes()
{
    // Whatever a pupil clicks, drags, presses or types, the window shows its phase's controls and keeps the score straight.
    QFETCH(std::uint32_t, seed);
    PlayedWindow session(seed);
    WindowDriver& pupil = session.pupil;
    RandomPupil whims(pupil, seed);
    QString broken;
    pupil.whileMessageOpen = [&](const QString&) {
        if (broken.isEmpty())
            broken = brokenRule(pupil, true);
    };
    int seriesEnded = 0;
    for (int event = 1; event <= eventsPerSeed; ++event) {
        const Phase before = pupil.state().phase;
        const QString what = whims.act();
        // Let the window paint what the event changed.
        QCoreApplication::processEvents();
        const Phase after = pupil.state().phase;
        if (after == Phase::asking || after == Phase::correcting)
            pupil.seriesStarted = true;
        if (before != Phase::choosingLevel && after == Phase::choosingLevel)
            ++seriesEnded;
        if (broken.isEmpty())
            broken = brokenRule(pupil, false);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4; replay with: tst_randomplay "
                                            "\"rulesHoldWhateverThePupilDoes:seed %1\"")
                                 .arg(seed)
                                 .arg(event)
                                 .arg(what, broken)));
    }
    qInfo("seed %u: %d events, %d series played to the end, %lld messages", seed, eventsPerSeed, seriesEnded,
          static_cast<long long>(pupil.messages.size()));
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"

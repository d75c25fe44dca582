// The real window under the offscreen platform, played with the clicks and keys of a pupil.
#include "offscreen.h"
#include "seeds.h"
#include "windowdriver.h"

#include "assets/artwork.h"
#include "game/aids.h"
#include "game/controltable.h"
#include "ui/disc.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <algorithm>
#include <map>

Q_DECLARE_METATYPE(Level)

namespace {

const QString imprecise = QStringLiteral("Le placement n'est pas assez précis. Décalez le point A.");
const QString wrong = QStringLiteral("Non, regardez...");

QString finalMessage(int score)
{
    return QStringLiteral("C'est terminé, votre score est %1 sur 10").arg(score);
}

const QColor green(0, 255, 0);
const QColor red(255, 0, 0);

struct Session : PlayedWindow {
    explicit Session(std::uint32_t seed = 1)
        : PlayedWindow(seed)
    {
    }

    QColor disc() const { return static_cast<Disc*>(fm.control(Control::preciz))->colour(); }
};

std::uint32_t seedWithFirst(Level level, bool placing)
{
    return seedWhere(level, [placing](const Series& s) { return s[1].isPlacing() == placing; });
}

} // namespace

class TestJeu : public QObject {
    Q_OBJECT

private slots:
    void windowOpensAsDesigned();
    void controlsStandWhereTheTableSays();
    void controlsKeepTheirPlacesWhenResized();
    void buttonCaptionsKeepTheirProportion_data();
    void buttonCaptionsKeepTheirProportion();
    void slidersAndJarAreSetUp();
    void jarShowsItsMarksWithTheAids_data();
    void jarShowsItsMarksWithTheAids();
    void keyboardOrderFollowsTheTable();
    void levelChosenByAClickAnywhereOnItsRow_data();
    void levelChosenByAClickAnywhereOnItsRow();
    void sliderNotifiesEveryMoveByThePupil_data();
    void sliderNotifiesEveryMoveByThePupil();
    void questionShowsTicksLabelsAndPoint();
    void firstPlacingWithoutMovingIsImprecise();
    void laterPlacingWithoutMovingIsCorrected();
    void placementAcceptanceAroundTarget_data();
    void placementAcceptanceAroundTarget();
    void readingMustBeExact_data();
    void readingMustBeExact();
    void enterValidatesNothing();
    void messageBlocksTheWindowUntilDismissed();
    void wholeSeries_data();
    void wholeSeries();
    void wrongLastAnswerCorrectsBeforeFinalMessage();
    void quitClosesTheWindow();
};

void TestJeu::jarShowsItsMarksWithTheAids_data()
{
    QTest::addColumn<bool>("aids");
    QTest::newRow("aids") << true;
    QTest::newRow("aides=non") << false;
}

void TestJeu::jarShowsItsMarksWithTheAids()
{
    // With the aids the jar shows a mark at every point, in the frame's colour, at its left and
    // right edges and not across its middle; with aides=non it is the plain bar.
    QFETCH(bool, aids);
    Settings settings;
    settings.aids = aids;
    PlayedWindow session(1, settings);
    session.pupil.start(Level::tenths);
    QWidget* jar = session.fm.control(Control::jarre);
    const QImage image = jar->grab().toImage();
    const QColor face = image.pixelColor(image.width() / 2, image.height() / 2);
    for (int mark = 1; mark < jarMarks; ++mark) {
        const int y = image.height() - mark * image.height() / jarMarks;
        const QString where = QStringLiteral("mark %1").arg(mark);
        QCOMPARE(image.pixelColor(image.width() / 8, y) != face, aids);
        QCOMPARE(image.pixelColor(image.width() - 1 - image.width() / 8, y) != face, aids);
        QVERIFY2(image.pixelColor(image.width() / 2, y) == face, qPrintable(where));
    }
}

void TestJeu::windowOpensAsDesigned()
{
    // The window is "VIRGOLANDE", maximised, with its icon and the design's font.
    FixedSeedRandom random(1);
    Tfm fm(random);
    fm.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&fm));

    QCOMPARE(fm.objectName(), QStringLiteral("fm"));
    QCOMPARE(fm.windowTitle(), QStringLiteral("VIRGOLANDE"));
    QVERIFY(fm.windowState() & Qt::WindowMaximized);
    QVERIFY(!fm.windowIcon().isNull());
    // At the design's size, grown as the design to fill the window.
    const int pixels = qRound(16 * fm.designScale());
    QCOMPARE(fm.font().pixelSize(), pixels);
    QCOMPARE(QFontInfo(fm.font()).family(), QFontInfo(QFont(QStringLiteral("Comic Neue"))).family());
    for (const ControlRow& row : controlTable)
        QCOMPARE(fm.control(row.control)->font().pixelSize(), pixels);
}

void TestJeu::controlsStandWhereTheTableSays()
{
    // Every control has its name, place, size, text, hint and visibility, in creation order.
    Session session;
    Tfm& fm = session.fm;
    QVERIFY(QTest::qWaitForWindowExposed(&fm));

    QList<QWidget*> children = fm.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), controlCount);
    for (const ControlRow& row : controlTable) {
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        QWidget* widget = fm.findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget, fm.control(row.control));
        QCOMPARE(children.at(static_cast<int>(row.control)), widget);
        QCOMPARE(widget->pos(), QPoint(row.left, row.top));
        QCOMPARE(widget->height(), row.height);
        // A label's width follows its caption; every other control has the designed width.
        if (row.kind == ControlKind::label && row.control != Control::welcome)
            QCOMPARE(widget->width(), widget->sizeHint().width());
        else
            QCOMPARE(widget->width(), row.width);
        QCOMPARE(widget->isVisible(), row.visible);
        QCOMPARE(widget->toolTip().toStdString(), std::string(row.hint));
        const std::string text(row.text);
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text().toStdString(), text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text().toStdString(), text);
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            QCOMPARE(frame->title().toStdString(), text);
    }
    QVERIFY(static_cast<QLabel*>(fm.control(Control::welcome))->wordWrap());
    QCOMPARE(session.disc(), red);
    QVERIFY(session.pupil.rep()->text().isEmpty());
    for (Control button : {Control::depart, Control::valid, Control::ok, Control::quit}) {
        auto* push = static_cast<QPushButton*>(fm.control(button));
        QVERIFY(!push->isDefault() && !push->autoDefault());
    }
}

void TestJeu::controlsKeepTheirPlacesWhenResized()
{
    // Whatever the window's size, the whole design grows or shrinks alike to fill it, its
    // proportions kept, centred between equal margins; nothing moves between the controls.
    Session session;
    session.pupil.start(Level::tenths);
    QCOMPARE(session.fm.size(), Tfm::designSize);
    QList<QRect> before;
    for (const ControlRow& row : controlTable)
        before << session.fm.control(row.control)->geometry();
    for (QSize size : {QSize(500, 400), QSize(1200, 1000), QSize(1600, 800), QSize(1024, 718)}) {
        session.fm.resize(size);
        QCoreApplication::processEvents();
        const QSize shown = session.fm.size();
        const qreal scale = std::min(shown.width() / 1024.0, shown.height() / 718.0);
        QCOMPARE(session.fm.designScale(), scale);
        const QPointF margins((shown.width() - 1024 * scale) / 2, (shown.height() - 718 * scale) / 2);
        // One pair of margins is empty: the design fills the window on that side.
        QVERIFY(std::min(margins.x(), margins.y()) < 0.5);
        const QPoint origin(qRound(margins.x()), qRound(margins.y()));
        QCOMPARE(session.fm.windowPoint(QPointF(0, 0)), QPointF(origin));
        QCOMPARE(session.fm.designPoint(QPointF(origin) + QPointF(100, 50) * scale), QPointF(100, 50));
        for (const ControlRow& row : controlTable) {
            const QRect was = before.at(static_cast<int>(row.control));
            const QRect now = session.fm.control(row.control)->geometry();
            QCOMPARE(now.topLeft(), (QPointF(origin) + QPointF(was.topLeft()) * scale).toPoint());
            QVERIFY(std::abs(now.height() - was.height() * scale) <= 1);
            if (row.kind != ControlKind::label)
                QVERIFY(std::abs(now.width() - was.width() * scale) <= 1);
            QCOMPARE(session.fm.game().state()[row.control].left, was.left());
        }
    }
}

void TestJeu::buttonCaptionsKeepTheirProportion_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {0.5, 0.6, 0.71, 0.75, 1.0, 1.5, 2.0, 2.5})
        QTest::addRow("%g", scale) << scale;
}

void TestJeu::buttonCaptionsKeepTheirProportion()
{
    // At every scale a push button's caption is drawn at the scale of every other caption: its
    // ink as high as at the design's size times the scale, within a pixel.
    QFETCH(qreal, scale);
    Session session;
    Tfm& fm = session.fm;
    const std::array buttons{Control::depart, Control::valid, Control::ok, Control::quit};
    for (Control button : buttons)
        fm.control(button)->show();
    const auto inkHeight = [&](Control button) {
        const QImage image = fm.control(button)->grab().toImage();
        // Rows holding a pixel of the caption: darker than half way from the face to black.
        const int face = qGray(image.pixel(image.width() / 2, 3));
        int top = image.height(), bottom = -1;
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                if (qGray(image.pixel(x, y)) < face / 2) {
                    top = std::min(top, y);
                    bottom = y;
                }
            }
        }
        return bottom - top + 1;
    };
    std::map<Control, int> designInk;
    for (Control button : buttons)
        designInk[button] = inkHeight(button);

    fm.resize((QSizeF(Tfm::designSize) * scale).toSize());
    QCoreApplication::processEvents();
    QVERIFY(std::abs(fm.designScale() - scale) < 0.01);
    for (Control button : buttons) {
        const int ink = inkHeight(button);
        QVERIFY2(std::abs(ink - designInk[button] * fm.designScale()) <= 1,
                 qPrintable(QStringLiteral("%1: ink %2 px high, %3 at the design's size")
                                .arg(fm.control(button)->objectName())
                                .arg(ink)
                                .arg(designInk[button])));
    }
}

void TestJeu::slidersAndJarAreSetUp()
{
    // The slider has one position a pixel, steps of 1 and 2; the jar fills upwards in ten steps.
    Session session;
    QSlider* slider = session.pupil.slider();
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 900);
    QCOMPARE(slider->value(), 0);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 2);
    // The thumb, centred on A's cross, stays inside the box up to the last position.
    QVERIFY(Slider::thumbRect(slider->maximum(), session.fm.designScale(), slider->height()).right() < slider->width());

    auto* jar = session.pupil.as<QProgressBar>(Control::jarre);
    QCOMPARE(jar->orientation(), Qt::Vertical);
    QVERIFY(!jar->invertedAppearance());
    QCOMPARE(jar->minimum(), 0);
    QCOMPARE(jar->maximum(), 10);
    QCOMPARE(jar->value(), 0);
}

void TestJeu::keyboardOrderFollowsTheTable()
{
    // Tab visits the controls in the designed order.
    Session session;
    QList<QWidget*> chain;
    QWidget* widget = session.fm.control(tabOrder.front());
    do {
        chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget != session.fm.control(tabOrder.front()) && chain.size() < 100);

    QList<QWidget*> expected;
    for (Control control : tabOrder)
        expected << session.fm.control(control);
    QList<QWidget*> ordered;
    for (QWidget* w : chain) {
        if (expected.contains(w))
            ordered << w;
    }
    QCOMPARE(ordered, expected);
}

void TestJeu::levelChosenByAClickAnywhereOnItsRow_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("x");
    QTest::newRow("tenths, on the circle") << Level::tenths << 6;
    QTest::newRow("hundredths, on the caption") << Level::hundredths << 140;
    QTest::newRow("thousandths, after the caption") << Level::thousandths << 275;
}

void TestJeu::levelChosenByAClickAnywhereOnItsRow()
{
    // A click on a level's row chooses it at once; no level button stays checked.
    QFETCH(Level, level);
    QFETCH(int, x);
    Session session;
    const Control button = static_cast<Control>(static_cast<int>(Control::level1) + static_cast<int>(level) - 1);
    QWidget* widget = session.fm.control(button);

    session.pupil.click(button, QPoint(x, widget->height() / 2));

    QCOMPARE(session.pupil.state().level, level);
    QCOMPARE(session.pupil.visible(), session.pupil.expectedVisible());
    QCOMPARE(session.pupil.state().phase, Phase::ready);
    for (Control b : {Control::level1, Control::level2, Control::level3})
        QVERIFY(!session.pupil.as<QRadioButton>(b)->isChecked());
}

void TestJeu::sliderNotifiesEveryMoveByThePupil_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("position");
    QTest::newRow("drag") << "drag" << 437;
    // A's cross comes under the pointer.
    QTest::newRow("click on the channel") << "click" << 600;
    QTest::newRow("right arrow") << "right" << 1;
    QTest::newRow("control right arrow: to the next graduation") << "ctrl-right" << 20;
    QTest::newRow("page up") << "page" << 2;
    // A wheel notch moves A as a page key does.
    QTest::newRow("wheel") << "wheel" << 2;
}

void TestJeu::sliderNotifiesEveryMoveByThePupil()
{
    // Every move of the slider by mouse, key or wheel moves point A to position + 62 and recolours the disc.
    QFETCH(QString, move);
    QFETCH(int, position);
    Session session(seedWithFirst(Level::tenths, true));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    QSlider* slider = pupil.slider();
    slider->setFocus();

    if (move == "drag") {
        pupil.dragSliderTo(position);
    } else if (move == "click") {
        pupil.click(Control::potard, QPoint(position, 4));
    } else if (move == "right") {
        pupil.key(Qt::Key_Right);
    } else if (move == "ctrl-right") {
        pupil.key(Qt::Key_Right, Qt::ControlModifier);
    } else if (move == "page") {
        pupil.key(Qt::Key_PageUp);
    } else {
        // Over the slider, where the window gets the wheel as it gets every pointer.
        const QPoint centre = pupil.inWindow(Control::potard, pupil.thumbCentre());
        QWheelEvent wheel(centre, session.fm.mapToGlobal(centre), {}, QPoint(0, 120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&session.fm, &wheel);
    }

    QCOMPARE(slider->value(), position);
    QCOMPARE(pupil.widget(Control::pt)->x(), position + 62);
    QCOMPARE(session.disc(), onGraduation(position) ? green : red);
}

void TestJeu::questionShowsTicksLabelsAndPoint()
{
    // Ticks and labels stand at their graduations with their values; a Reading question draws A on its target.
    Session session(seedWhere(Level::hundredths, [](const Series& s) {
        return !s[1].isPlacing() && s[2].isPlacing() && s[1].shift != s[2].shift;
    }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::hundredths);
    for (int i = 1; i <= 2; ++i) {
        const Question& q = pupil.q();
        QCOMPARE(int(pupil.state().questionIndex), i);
        for (int a = 1; a <= 4; ++a) {
            auto* label = pupil.as<QLabel>(static_cast<Control>(static_cast<int>(Control::l01) + a - 1));
            QWidget* tick = pupil.widget(static_cast<Control>(static_cast<int>(Control::g01) + a - 1));
            QCOMPARE(label->x(), graduationLeft(a, q.shift));
            QCOMPARE(tick->x(), graduationLeft(a, q.shift));
            QCOMPARE(label->text().toStdString(), tickLabel(q, Level::hundredths, a));
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        }
        if (q.isPlacing()) {
            QCOMPARE(pupil.widget(Control::pt)->x(), 62);
            QCOMPARE(pupil.as<QLabel>(Control::absc)->text().toStdString(), abscissaText(q, Level::hundredths));
        } else {
            QCOMPARE(pupil.widget(Control::pt)->x(), targetLeft(q));
            QVERIFY(pupil.as<QLabel>(Control::absc)->text().isEmpty());
        }
        QCOMPARE(pupil.visible(), pupil.expectedVisible());
        pupil.answerRight();
    }
}

void TestJeu::firstPlacingWithoutMovingIsImprecise()
{
    // The disc starts red, so the first Placing question validated untouched is refused as imprecise.
    Session session(seedWithFirst(Level::tenths, true));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);

    pupil.click(Control::valid);

    QCOMPARE(pupil.messages, QStringList{imprecise});
    QCOMPARE(pupil.state().phase, Phase::asking);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    pupil.answerRight();
    QCOMPARE(pupil.as<QProgressBar>(Control::jarre)->value(), 1);
}

void TestJeu::laterPlacingWithoutMovingIsCorrected()
{
    // The reset of the slider to 0 turns the disc green: an untouched later placement is corrected in red.
    Session session(seedWhere(Level::thousandths, [](const Series& s) { return s[1].isPlacing() && s[2].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::thousandths);
    pupil.answerRight();
    QCOMPARE(pupil.slider()->value(), 0);
    QCOMPARE(session.disc(), green);

    pupil.click(Control::valid);

    QCOMPARE(pupil.messages, QStringList{wrong});
    QCOMPARE(pupil.state().phase, Phase::correcting);
    QCOMPARE(pupil.widget(Control::pt2)->x(), targetLeft(pupil.q()));
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void TestJeu::placementAcceptanceAroundTarget_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("message");
    QTest::newRow("on target") << 0 << 1 << QString();
    QTest::newRow("one pixel left") << -1 << 1 << QString();
    QTest::newRow("one pixel right") << 1 << 1 << QString();
    QTest::newRow("two pixels left") << -2 << 0 << imprecise;
    QTest::newRow("two pixels right") << 2 << 0 << imprecise;
    QTest::newRow("a graduation left") << -20 << 0 << wrong;
    QTest::newRow("a graduation right") << 20 << 0 << wrong;
}

void TestJeu::placementAcceptanceAroundTarget()
{
    // Dragged within a pixel of the target is right; two pixels is imprecise; a graduation off is corrected.
    QFETCH(int, offset);
    QFETCH(int, score);
    QFETCH(QString, message);
    Session session(seedWithFirst(Level::hundredths, true));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::hundredths);

    pupil.dragSliderTo(pupil.targetPosition() + offset);
    QCOMPARE(pupil.widget(Control::pt)->x(), targetLeft(pupil.q()) + offset);
    pupil.click(Control::valid);

    QCOMPARE(pupil.as<QProgressBar>(Control::jarre)->value(), score);
    QCOMPARE(pupil.messages.value(0), message);
    if (message == wrong)
        QCOMPARE(pupil.widget(Control::pt2)->x(), targetLeft(pupil.q()));
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void TestJeu::readingMustBeExact_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("exact") << "=" << true;
    QTest::newRow("point for comma") << "." << false;
    QTest::newRow("space after") << "= " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces") << "   " << false;
    QTest::newRow("non-Latin") << QStringLiteral("четыре 四 ٤") << false;
    QTest::newRow("control characters") << QStringLiteral("\x01\x1b\x7f") << false;
    QTest::newRow("10000 characters") << QString(10000, QLatin1Char('4')) << false;
}

void TestJeu::readingMustBeExact()
{
    // Only the exact written abscissa is right; anything typed otherwise is corrected in the answer box.
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Session session(seedWithFirst(Level::thousandths, false));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::thousandths);
    const QString expected = QString::fromStdString(abscissaText(pupil.q(), Level::thousandths));
    if (typed.startsWith(QLatin1Char('=')))
        typed.replace(0, 1, expected);
    else if (typed == QStringLiteral("."))
        typed = QString(expected).replace(QLatin1Char(','), QLatin1Char('.'));

    pupil.typeAnswer(typed);
    // The answer box keeps whatever prints; control characters never reach it.
    const bool printable = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    QCOMPARE(pupil.rep()->text(), printable ? typed : QString());
    pupil.click(Control::valid);

    QCOMPARE(pupil.as<QProgressBar>(Control::jarre)->value(), right ? 1 : 0);
    if (right) {
        QVERIFY(pupil.messages.isEmpty());
    } else {
        QCOMPARE(pupil.messages, QStringList{wrong});
        QCOMPARE(pupil.as<QLabel>(Control::consigne)->text(), QStringLiteral("L'abscisse de A est :"));
        QCOMPARE(pupil.rep()->text(), expected);
    }
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void TestJeu::enterValidatesNothing()
{
    // No button is a default button: Enter in the answer box judges nothing.
    Session session(seedWithFirst(Level::tenths, false));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    pupil.typeAnswer(QString::fromStdString(abscissaText(pupil.q(), Level::tenths)));

    pupil.key(Qt::Key_Return);
    pupil.key(Qt::Key_Enter);

    QCOMPARE(int(pupil.state().questionIndex), 1);
    QCOMPARE(pupil.as<QProgressBar>(Control::jarre)->value(), 0);
    QVERIFY(pupil.messages.isEmpty());
}

void TestJeu::messageBlocksTheWindowUntilDismissed()
{
    // While a message is open the window takes no input; the correction appears only after it is dismissed.
    Session session(seedWithFirst(Level::tenths, true));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    bool looked = false;
    pupil.whileMessageOpen = [&](const QString&) {
        looked = true;
        QVERIFY(WindowDriver::openMessage());
        QVERIFY(!pupil.widget(Control::pt2)->isVisible());
        QVERIFY(!pupil.widget(Control::ok)->isVisible());
        const int before = pupil.slider()->value();
        pupil.key(Qt::Key_Right);
        pupil.click(Control::valid);
        pupil.dragSliderTo(before + 40);
        QCOMPARE(pupil.slider()->value(), before);
        QCOMPARE(pupil.messages.size(), 1);
    };

    pupil.giveWrongAnswer();

    QVERIFY(looked);
    QCOMPARE(pupil.messages, QStringList{wrong});
    QVERIFY(pupil.widget(Control::pt2)->isVisible());
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void TestJeu::wholeSeries_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("pattern");    // bit i set: question i + 1 answered right
    QTest::addColumn<int>("score");
    QTest::newRow("tenths, all right") << Level::tenths << 0x3ff << 10;
    QTest::newRow("hundredths, all right") << Level::hundredths << 0x3ff << 10;
    QTest::newRow("thousandths, all right") << Level::thousandths << 0x3ff << 10;
    QTest::newRow("tenths, all wrong") << Level::tenths << 0 << 0;
    QTest::newRow("hundredths, mixed") << Level::hundredths << 0x2d3 << 6;
    QTest::newRow("thousandths, mixed") << Level::thousandths << 0x0f0 << 4;
}

void TestJeu::wholeSeries()
{
    // Ten questions through the window: the jar counts, the score is announced, the level choice returns.
    QFETCH(Level, level);
    QFETCH(int, pattern);
    QFETCH(int, score);
    Session session(11);
    WindowDriver& pupil = session.pupil;
    auto* jar = pupil.as<QProgressBar>(Control::jarre);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    pupil.chooseLevel(level);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    pupil.click(Control::depart);
    pupil.seriesStarted = true;

    QStringList expected;
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(int(pupil.state().questionIndex), i);
        QCOMPARE(pupil.visible(), pupil.expectedVisible());
        if (pattern & (1 << (i - 1))) {
            if (i == 10) {
                pupil.whileMessageOpen = [&](const QString&) {
                    QCOMPARE(jar->value(), score);
                    QVERIFY(jar->isVisible());
                };
            }
            pupil.answerRight();
        } else {
            pupil.giveWrongAnswer();
            QCOMPARE(pupil.visible(), pupil.expectedVisible());
            pupil.click(Control::ok);
            expected << wrong;
        }
        QCOMPARE(jar->value(), i < 10 ? int(pupil.state().score) : 0);
    }
    expected << finalMessage(score);

    QCOMPARE(pupil.messages, expected);
    QCOMPARE(pupil.state().phase, Phase::choosingLevel);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
    for (Control b : {Control::level1, Control::level2, Control::level3})
        QVERIFY(!pupil.as<QRadioButton>(b)->isChecked());

    // And the next series can start at once.
    pupil.whileMessageOpen = nullptr;
    pupil.start(Level::tenths);
    QCOMPARE(pupil.state().phase, Phase::asking);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void TestJeu::wrongLastAnswerCorrectsBeforeFinalMessage()
{
    // A wrong tenth answer shows its correction; the final message comes only after OK.
    Session session(5);
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::hundredths);
    for (int i = 1; i <= 9; ++i)
        pupil.answerRight();

    pupil.giveWrongAnswer();
    QCOMPARE(pupil.messages.size(), 10 - 9);
    QCOMPARE(pupil.state().phase, Phase::correcting);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());

    pupil.click(Control::ok);
    QCOMPARE(pupil.messages, (QStringList{wrong, finalMessage(9)}));
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void TestJeu::quitClosesTheWindow()
{
    // "Quitter" closes the window in the middle of a series, without a question.
    Session session;
    session.pupil.start(Level::tenths);
    QVERIFY(session.fm.isVisible());
    session.pupil.click(Control::quit);
    QVERIFY(!session.fm.isVisible());
    QVERIFY(session.pupil.messages.isEmpty());
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestJeu)
#include "tst_jeu.moc"

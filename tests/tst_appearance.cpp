// The window on any desktop: its colours and contrasts whatever the desktop's palette, its
// texts readable and whole whatever the font, Qt's own texts in French, the keypad's comma,
// the focus frame, the empty jar, and closing while a message is open.
#include "offscreen.h"
#include "pixels.h"
#include "seeds.h"
#include "windowdriver.h"

#include "game/controltable.h"
#include "ui/appearance.h"
#include "ui/levelframe.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <map>

namespace {

// The colour in a region that differs most from the background: the ink drawn on it.
QColor strongestInk(const QImage& image, QRect region, QColor background)
{
    // Starting from the background at 1:1 means a region where nothing stands out returns the
    // background itself, so a later minimum of 3 or 4.5 fails instead of passing on an empty
    // picture.
    QColor best = background;
    qreal most = 1;
    // QRect's bottom() and right() are the last row and column inside the region, hence the
    // inclusive loops.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (const qreal ratio = contrast(c, background); ratio > most) {
                most = ratio;
                best = c;
            }
        }
    }
    return best;
}

// The most frequent colour of a region: what lies behind what is drawn there.
QColor commonest(const QImage& image, QRect region)
{
    // The region must hold at least one pixel, since the maximum of an empty map can't be read. On
    // a tie the lowest colour value wins, as the map is sorted by it.
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y)];
    return QColor::fromRgb(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
}

// A desktop where light text lies on near-black surfaces. Mid, Dark and Shadow stay within a few
// shades of the window's 35, 35, 35, so an outline taken from them would all but vanish and fail
// the 3:1 check.
QPalette darkPalette()
{
    QPalette p(QColor(53, 53, 53), QColor(35, 35, 35));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    return p;
}

// Text roles are white and surface and shading roles all black, so a frame drawn in this palette's
// Mid or Dark would be black on black. The constructor makes buttons white; the second loop turns
// them black again.
QPalette highContrastPalette()
{
    QPalette p(Qt::white, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        p.setColor(role, Qt::white);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Mid,
                                     QPalette::Dark, QPalette::Shadow})
        p.setColor(role, Qt::black);
    p.setColor(QPalette::Highlight, Qt::yellow);
    return p;
}

QString nameOf(Control control)
{
    // A string_view need not end in a zero, so its length is handed over with its data.
    const std::string_view name = controlRow(control).name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Gives a seed whose first question is a placing and second a reading, so that one series can show
// both kinds of question in a known order.
std::uint32_t placingThenReading()
{
    return seedWhere(Level::thousandths, [](const Series& s) { return s[1].isPlacing() && !s[2].isPlacing(); });
}

} // namespace

Q_DECLARE_METATYPE(QPalette)

class TestAppearance : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    // Qt Test runs a test once for each row that its namesake ending in _data adds, with cleanup()
    // after each run.
    void contrastsOnEveryDesktop_data();
    void contrastsOnEveryDesktop();
    void textsWholeAndApartWithAnyFont_data();
    void textsWholeAndApartWithAnyFont();
    void keypadDecimalKeyTypesComma_data();
    void keypadDecimalKeyTypesComma();
    void answerBoxMenuInFrench();
    void closingWithAMessageOpenEndsTheProgram();
    void buttonsShowFocusFromTheStart();
    void emptyJarShowsNoFill();
    void levelFrameDrawnAsFusionDrawsIt_data();
    void levelFrameDrawnAsFusionDrawsIt();
    void messageBoxShowsItsWholeTitle();
    void nothingMirroredRightToLeft();
};

// The palette and the layout direction belong to the whole application, so a test that changes
// them would alter the windows of the next ones. Resetting them here works even when a check
// fails, because a failed check leaves the test function early.
void TestAppearance::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestAppearance::contrastsOnEveryDesktop_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast, white on black") << highContrastPalette();
}

void TestAppearance::contrastsOnEveryDesktop()
{
    // Whatever the desktop's colours, text keeps 4.5:1 and every drawing 3:1 against what lies behind it.
    QFETCH(QPalette, desktop);
    // The desktop's palette is set before the window exists, as it would be for a program started
    // on that desktop.
    QApplication::setPalette(desktop);
    PlayedWindow session(placingThenReading());
    Tfm& fm = session.fm;
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::thousandths);
    // Twenty steps past the target is a wrong answer, which is what brings up the correction and
    // its red marker.
    pupil.slider()->setValue(pupil.targetPosition() + 20);
    pupil.click(Control::valid);    // the correction: both markers on the line
    QCOMPARE(pupil.state().phase, Phase::correcting);

    // RGB32 has no transparency, so the colours read below are those finally seen, with what lies
    // behind already blended in.
    const QImage image = fm.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    // Turns a control, or a part of it given in its own coordinates, into device pixels of the
    // grabbed image. For a button at (100, 50), the part (20, 8, 73, 17) is logically at (120,
    // 58); at ratio 1.5 it becomes (180, 87) with size 110 x 26. A null part means the whole
    // control. Positions count from the parent, so the control must lie directly in the window.
    const auto region = [&](Control control, QRect part = {}) {
        QWidget* widget = fm.control(control);
        const QRect logical = part.isNull() ? QRect(widget->pos(), widget->size()) : part.translated(widget->pos());
        return QRect((QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize());
    };
    // The reference for all onFace checks. It has to be bare window: if a control came to cover
    // this corner, those checks would measure against the wrong colour.
    const QColor face = image.pixelColor(2, 2);
    // A failed QVERIFY2 only leaves this lambda, so the remaining contrasts are still measured and
    // logged, and one run shows each one that falls short.
    const auto check = [&](const QString& what, QColor ink, QColor behind, qreal least) {
        const qreal measured = contrast(ink, behind);
        qInfo("%s: %.2f:1 (%s on %s)", qPrintable(what), measured, qPrintable(ink.name()), qPrintable(behind.name()));
        QVERIFY2(measured >= least, qPrintable(QStringLiteral("%1: %2:1").arg(what).arg(measured)));
    };
    // For what is drawn straight on the window's face.
    const auto onFace = [&](const QString& what, Control control, qreal least, QRect part = {}) {
        check(what, strongestInk(image, region(control, part), face), face, least);
    };
    // For what has a surface of its own, such as a button: the commonest colour in the region is
    // taken as the surface. The region must therefore hold more surface than ink.
    const auto onItsOwn = [&](const QString& what, Control control, qreal least, QRect part = {}) {
        const QRect r = region(control, part);
        const QColor behind = commonest(image, r);
        check(what, strongestInk(image, r, behind), behind, least);
    };

    onFace(QStringLiteral("instruction"), Control::consigne, 4.5);
    onFace(QStringLiteral("abscissa"), Control::absc, 4.5);
    onFace(QStringLiteral("tick label"), Control::l01, 4.5);
    onFace(QStringLiteral("hint line"), Control::indic, 4.5);
    onFace(QStringLiteral("score caption"), Control::Label2, 4.5);
    // The part keeps to the inside of the button, so that its outline can't be taken for the ink
    // of the caption.
    onItsOwn(QStringLiteral("OK button"), Control::ok, 4.5, QRect(20, 8, 73, 17));
    onItsOwn(QStringLiteral("Quitter button"), Control::quit, 4.5, QRect(20, 8, 81, 17));
    // The line's graduations above the axis, clear of the markers.
    onFace(QStringLiteral("line and graduations"), Control::dg, 3, QRect(0, 0, 20, 20));
    onFace(QStringLiteral("major tick"), Control::g02, 3);
    // The letter fills rows 31 to 49 of the 50-row marker. The cross above it lies over the line,
    // whose black ink would otherwise be measured instead.
    onFace(QStringLiteral("letter A"), Control::pt, 3, QRect(0, 31, 20, 19));
    // The next check takes whatever contrasts most in the letter's rows, whatever its hue, so the
    // pure red is measured here by its value as well.
    check(QStringLiteral("red marker"), QColor(255, 0, 0),
          face, 3);
    onFace(QStringLiteral("red marker, as drawn"), Control::pt2, 3, QRect(0, 31, 20, 19));
    // Clipped to the slider, since a thumb at either end could reach past it and take in pixels of
    // something else.
    const QRect thumb = Slider::thumbRect(pupil.slider()->value(), 1.0, 9).intersected(pupil.slider()->rect());
    onFace(QStringLiteral("slider thumb"), Control::potard, 3, thumb);
    // Starting 20 pixels after the thumb keeps the thumb out of the sample; the channel must run
    // some 60 pixels beyond it.
    onFace(QStringLiteral("slider channel"), Control::potard, 3, QRect(thumb.right() + 20, 0, 40, 9));
    onFace(QStringLiteral("jar frame"), Control::jarre, 3, QRect(0, 0, 153, 3));
    // Only a strip at the top edge is read, where the outline is, because the disc's own fill
    // would otherwise count as ink.
    onFace(QStringLiteral("disc outline"), Control::preciz, 3, QRect(10, 0, 5, 2));
    // The disc keeps the design's colours: point A stands on a graduation, so it is green.
    QCOMPARE(image.pixelColor(region(Control::preciz).center()), QColor(0, 255, 0));

    // Hints show in the window's font and colours.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), QColor(Qt::black));
    // The text colour was just found to be black, so black stands for it here.
    QVERIFY(contrast(QToolTip::palette().color(QPalette::ToolTipBase), Qt::black) >= 4.5);
    QCOMPARE(QToolTip::font().family(), fm.font().family());
}

void TestAppearance::textsWholeAndApartWithAnyFont_data()
{
    // A null family leaves the window in the font it chose itself; a named one replaces it below.
    QTest::addColumn<QString>("family");
    QTest::newRow("built-in Comic Neue") << QString();
    QTest::newRow("DejaVu Sans, a wide stand-in") << QStringLiteral("DejaVu Sans");
}

void TestAppearance::textsWholeAndApartWithAnyFont()
{
    // In every phase, no caption is cut by its box and no text runs into another control.
    QFETCH(QString, family);
    PlayedWindow session(placingThenReading());
    Tfm& fm = session.fm;
    WindowDriver& pupil = session.pupil;
    if (!family.isEmpty()) {
        QFont font(family);
        font.setPixelSize(16);
        // Qt silently substitutes another font for one that isn't installed. Without this check
        // the row could pass while measuring the wrong font.
        QCOMPARE(QFontInfo(font).family(), family);
        fm.setTextFont(font);
    }

    // Works in two passes over the control table: the first checks that each visible caption fits
    // its box and notes where labels are drawn, the second looks for overlaps. The second needs
    // the finished list, as a caption may run into a control that comes later in the table. A
    // failure ends the check of this phase only.
    const auto checkPhase = [&](const QString& phase) {
        QList<std::pair<Control, QRect>> texts;    // where each visible caption is drawn
        for (const ControlRow& row : controlTable) {
            QWidget* widget = fm.control(row.control);
            if (!widget->isVisible())
                continue;
            // Each control is measured with its own font, which may differ from the window's.
            const QFontMetrics metrics(widget->font());
            const QString where = phase + QLatin1String(": ") + nameOf(row.control);
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                if (label->wordWrap()) {
                    // The text is wrapped at the label's width with height to spare, which tells
                    // how tall it really needs to be. The whole label then counts as its place, as
                    // the lines may fill it.
                    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                                              Qt::TextWordWrap, label->text());
                    QVERIFY2(needed.height() <= label->height(), qPrintable(where + QLatin1String(" cut")));
                    texts.append({row.control, label->geometry()});
                } else if (!label->text().isEmpty()) {
                    // Only the width of the text counts, from the label's left edge. A label 200
                    // wide with 80 pixels of text claims 80, so a neighbour over its blank end is
                    // no collision.
                    const QRect drawn(label->pos(), QSize(metrics.horizontalAdvance(label->text()), label->height()));
                    QVERIFY2(label->width() >= drawn.width(), qPrintable(where + QLatin1String(" cut")));
                    texts.append({row.control, drawn});
                }
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QStyleOptionButton option;
                option.initFrom(button);
                // The style says how much room is left inside the button's frame. Button captions
                // aren't added to the list: once they fit here, the button's own rectangle stands
                // for them in the second pass.
                const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                QVERIFY2(metrics.horizontalAdvance(button->text()) <= room.width(), qPrintable(where + QLatin1String(" cut")));
            } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
                QStyleOptionButton option;
                option.initFrom(radio);
                // The contents rectangle leaves out the round indicator, so the caption has less
                // room than the whole width.
                const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
                QVERIFY2(metrics.horizontalAdvance(radio->text()) <= room.width(), qPrintable(where + QLatin1String(" cut")));
            } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
                // The title needs 16 pixels more than its text, for the frame's corners on either
                // side.
                QVERIFY2(metrics.horizontalAdvance(frame->title()) + 16 <= frame->width(),
                         qPrintable(where + QLatin1String(" cut")));
            }
        }
        // A caption touches neither another caption nor any other control but its own.
        for (const auto& [control, drawn] : texts) {
            // right() is the last column used, so in a window 600 wide it may be 599 at most.
            QVERIFY2(drawn.right() < fm.width(), qPrintable(phase + QLatin1String(": ") + nameOf(control) + QLatin1String(" off the window")));
            for (const ControlRow& row : controlTable) {
                QWidget* other = fm.control(row.control);
                // Images are left out: a caption may share its rectangle with a picture.
                if (row.control == control || !other->isVisible() || row.kind == ControlKind::image)
                    continue;
                // A label is where its caption is drawn; an empty one shows nothing.
                QRect otherRect = other->geometry();
                if (qobject_cast<QLabel*>(other)) {
                    const auto text = std::ranges::find(texts, row.control, &std::pair<Control, QRect>::first);
                    if (text == texts.end())
                        continue;
                    otherRect = text->second;
                }
                QVERIFY2(!drawn.intersects(otherRect),
                         qPrintable(phase + QLatin1String(": ") + nameOf(control) + QLatin1String(" runs into ") + nameOf(row.control)));
            }
        }
    };

    // The phases are walked in the order of play, since each is reached only from the one before.
    checkPhase(QStringLiteral("level choice"));
    pupil.chooseLevel(Level::thousandths);
    checkPhase(QStringLiteral("ready"));
    pupil.click(Control::depart);
    // The series was started by a direct click, to allow the "ready" check in between, so the
    // driver's record of it is set by hand.
    pupil.seriesStarted = true;
    // Confirms what the seed promised; otherwise the phase checked next would carry the wrong
    // name.
    QVERIFY(pupil.q().isPlacing());
    checkPhase(QStringLiteral("placing"));
    pupil.giveWrongAnswer();
    checkPhase(QStringLiteral("placing corrected"));
    // OK closes the correction and brings the second question, the reading one.
    pupil.click(Control::ok);
    QVERIFY(!pupil.q().isPlacing());
    checkPhase(QStringLiteral("reading"));
    pupil.giveWrongAnswer();
    checkPhase(QStringLiteral("reading corrected"));
}

void TestAppearance::keypadDecimalKeyTypesComma_data()
{
    // The box already holds "1" when the key arrives, so the expected text is "1" plus what the
    // key gave: the digit 5 makes "15". The point appears twice, with and without the keypad
    // modifier, because only the modifier tells the two keys apart.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::newRow("keypad decimal point") << Qt::Key_Period << QStringLiteral(".") << Qt::KeyboardModifiers(Qt::KeypadModifier) << QStringLiteral("1,");
    QTest::newRow("keypad decimal comma") << Qt::Key_Comma << QStringLiteral(",") << Qt::KeyboardModifiers(Qt::KeypadModifier) << QStringLiteral("1,");
    QTest::newRow("main keyboard point stays") << Qt::Key_Period << QStringLiteral(".") << Qt::KeyboardModifiers() << QStringLiteral("1.");
    QTest::newRow("main keyboard comma") << Qt::Key_Comma << QStringLiteral(",") << Qt::KeyboardModifiers() << QStringLiteral("1,");
    QTest::newRow("keypad digit stays") << Qt::Key_5 << QStringLiteral("5") << Qt::KeyboardModifiers(Qt::KeypadModifier) << QStringLiteral("15");
}

void TestAppearance::keypadDecimalKeyTypesComma()
{
    // The keypad's decimal key gives the French comma; every other key types exactly what it says.
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);
    // Only a reading question takes a typed answer, so the seed is picked to begin with one.
    PlayedWindow session(seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    pupil.typeAnswer(QStringLiteral("1"));
    // The text goes with the event separately from the key code, so the point arrives as "." and
    // any comma in the box comes from the program.
    QTest::sendKeyEvent(QTest::Click, pupil.window(), key, text, modifiers);
    QCOMPARE(pupil.rep()->text(), typed);
}

void TestAppearance::answerBoxMenuInFrench()
{
    // The answer box's context menu speaks French.
    PlayedWindow session(seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    pupil.typeAnswer(QStringLiteral("4,7"));
    QStringList entries;
    // Queued before the menu is asked for, so it runs in whichever event loop comes next, the
    // menu's own or that of the wait below. If no menu opens, the list stays empty and the wait
    // fails.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                // Drops the mnemonic mark and the shortcut after the tab: "&Coller\tCtrl+V"
                // becomes "Coller".
                if (!action->isSeparator())
                    entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
            }
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), pupil.rep()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pupil.rep(), &event);
    QTRY_VERIFY(!entries.isEmpty());
    for (const QString& french : {QStringLiteral("Annuler"), QStringLiteral("Couper"), QStringLiteral("Copier"),
                                  QStringLiteral("Coller"), QStringLiteral("Tout sélectionner")})
        QVERIFY2(entries.contains(french), qPrintable(entries.join(QLatin1String(", "))));
    // The English names must be gone too, which rules out a menu that mixes both languages.
    for (const QString& english : {QStringLiteral("Undo"), QStringLiteral("Paste"), QStringLiteral("Select All")})
        QVERIFY(!entries.contains(english));
}

void TestAppearance::closingWithAMessageOpenEndsTheProgram()
{
    // Closing the window from its frame while a message waits ends the program, message and all.
    PlayedWindow session(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    // Set only inside the callback: if no message ever opened, it stays false and the check after
    // the click fails.
    bool closed = false;
    // Runs during the click on Control::valid below, while the message is waiting, so the close
    // request arrives in the midst of that call.
    pupil.whileMessageOpen = [&](const QString&) {
        QVERIFY(WindowDriver::openMessage());
        // As the frame's close button does: a close request to the platform window.
        session.fm.windowHandle()->close();
        closed = !session.fm.isVisible();
        QVERIFY(!WindowDriver::openMessage());
    };
    pupil.click(Control::valid);
    QVERIFY(closed);
    // No window left: the application's loop ends, as it does when its last window closes.
    QVERIFY(std::ranges::none_of(QApplication::topLevelWidgets(), &QWidget::isVisible));
}

void TestAppearance::buttonsShowFocusFromTheStart()
{
    // A button with the keyboard shows its focus frame though Tab was never pressed.
    PlayedWindow session(1);
    WindowDriver& pupil = session.pupil;
    pupil.chooseLevel(Level::tenths);    // by the mouse; the keyboard goes to "Nouvelle série"
    auto* depart = pupil.as<QPushButton>(Control::depart);
    // Focus may arrive only once pending events are handled, hence the wait.
    QTRY_VERIFY(depart->hasFocus());
    QStyleOptionButton option;
    // initFrom() sets this state from a mark on the window that Qt normally gives only after Tab
    // or a similar key. Styles may leave out the focus frame without it.
    option.initFrom(depart);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
    // The same button is drawn with and without the focus; the pictures must differ, which proves
    // the frame is really painted and not merely allowed.
    const QImage focused = depart->grab().toImage();
    pupil.widget(Control::quit)->setFocus();
    QVERIFY(!depart->hasFocus());
    QVERIFY(depart->grab().toImage() != focused);
}

void TestAppearance::emptyJarShowsNoFill()
{
    // The empty jar shows its frame only; one point shows the fill colour.
    PlayedWindow session(1);
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    auto* jar = pupil.as<QProgressBar>(Control::jarre);
    const QColor fill = jar->palette().color(QPalette::Highlight);
    // Counts pixels of about the fill's hue, so lighter and darker shades of a gradient count as
    // well: for a hue of 120, those from 111 to 129. Asking for a saturation above 80 leaves out
    // greys, which have no hue of their own.
    const auto fillPixels = [&] {
        const QImage image = jar->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAbs(image.pixelColor(x, y).hue() - fill.hue()) < 10 && image.pixelColor(x, y).saturation() > 80;
        return count;
    };
    QCOMPARE(fillPixels(), 0);
    // The value is set on the bar directly, with no question answered, as only the drawing matters
    // here.
    jar->setValue(1);
    QVERIFY(fillPixels() > 100);
}

void TestAppearance::levelFrameDrawnAsFusionDrawsIt_data()
{
    QTest::addColumn<int>("pixels");
    QTest::newRow("designed size") << 16;
    QTest::newRow("on a small screen") << 11;
}

void TestAppearance::levelFrameDrawnAsFusionDrawsIt()
{
    // The level frame's own outline, under its title, is Fusion's to within a few shades, pixel for pixel.
    QFETCH(int, pixels);
    // Both frames are children of one widget, so they inherit the same palette and font and differ
    // only in how they are drawn.
    QWidget face;
    face.setPalette(windowPalette());
    face.setAutoFillBackground(true);
    QFont font = designFont();
    font.setPixelSize(pixels);
    face.setFont(font);
    const QString title = QStringLiteral("Choisissez votre niveau");
    QGroupBox fusion(title, &face);
    LevelFrame frame(title, &face);
    // The designed 297 x 121 at 16 pixels shrinks with the font: at 11 pixels it is 204 x 83, the
    // divisions rounding down.
    const QRect box(0, 0, 297 * pixels / 16, 121 * pixels / 16);
    // Both frames can share one place because grab() draws a widget with its children, not its
    // siblings.
    fusion.setGeometry(box);
    frame.setGeometry(box);
    const QImage expected = fusion.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), expected.size());
    // Counts the pixels that stand out from the window, because two blank pictures would also
    // match each other.
    int outline = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = expected.pixelColor(x, y), b = drawn.pixelColor(x, y);
            // The widest gap among red, green and blue decides, so a shift in one channel can't be
            // averaged away by the others.
            const int apart = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                        std::abs(a.blue() - b.blue())});
            QVERIFY2(apart <= 16, qPrintable(QStringLiteral("(%1, %2): %3 for %4").arg(x).arg(y).arg(b.name(), a.name())));
            // At the designed size more than 297 + 121 = 418 such pixels are needed, about half of
            // a full outline.
            outline += contrast(b, windowPalette().color(QPalette::Window)) > 1.2;
        }
    }
    // Something is drawn: the outline all round and the title.
    QVERIFY(outline > box.width() + box.height());
}

void TestAppearance::messageBoxShowsItsWholeTitle()
{
    // The shortest message box is wide enough for its whole title beside the frame's buttons.
    PlayedWindow session(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    int width = 0, needed = 0;
    // The box is gone once the click returns, so its width and the room needed are noted while it
    // is open and compared afterwards.
    pupil.whileMessageOpen = [&](const QString&) {
        QMessageBox* box = WindowDriver::openMessage();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("VIRGOLANDE"));
        QCOMPARE(box->font(), session.fm.font());
        width = box->width();
        // Room for the title in a bold frame font and for an icon and three buttons.
        QFont title = QApplication::font("QMdiSubWindowTitleBar");
        // Bold letters are usually wider, so this measures the more demanding title. The allowance
        // of 4 * 32 is 128 pixels, for the icon and the three buttons.
        title.setBold(true);
        needed = QFontMetrics(title).horizontalAdvance(box->windowTitle()) + 4 * 32;
    };
    pupil.click(Control::valid);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

void TestAppearance::nothingMirroredRightToLeft()
{
    // Started right to left (-reverse, a right-to-left locale), the slider still runs left to right, as the line does.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    PlayedWindow session(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    QCOMPARE(session.fm.layoutDirection(), Qt::LeftToRight);
    // In a mirrored slider the right arrow would lower the value, and from 0 it would stay there.
    pupil.key(Qt::Key_Right);
    QCOMPARE(pupil.slider()->value(), 1);
    const QPoint left = pupil.thumbCentre();
    // Moves the thumb far from its first place, so that a rising value must show as a move to the
    // right.
    pupil.slider()->setValue(800);
    QVERIFY(pupil.thumbCentre().x() > left.x());
    // The thumb drawn where the value says, near the right end of the channel.
    const QImage image = pupil.slider()->grab().toImage();
    // Taken at the left end of the top row, far from the thumb, as the colour that must not be
    // found where the thumb should be.
    const QColor face = image.pixelColor(2, 0);
    QVERIFY(image.pixelColor(qRound((800 + thumbHalfWidth / 2.0) * image.devicePixelRatio()), 4) != face);
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestAppearance)
#include "tst_appearance.moc"

// The real window on one screen of a table (size, scale, panel), chosen by VIRGOLANDE_TEST_SCREEN
// as "WIDTHxHEIGHT@SCALE+PANEL": it fits the free area and keeps its drawings on their graduations.
#include "offscreen.h"
#include "pixels.h"
#include "seeds.h"
#include "windowdriver.h"

#include "model/geometry.h"
#include "game/aids.h"
#include "game/controltable.h"

#include <QRegularExpression>
#include <QScreen>

#include <cmath>

namespace {

struct Screen {
    QSize size;        // in device pixels
    qreal scale = 1;   // the desktop's scale setting
    int panel = 0;     // a panel along the bottom, in desktop pixels
};

Screen screenUnderTest()
{
    const QString wanted = qEnvironmentVariable("VIRGOLANDE_TEST_SCREEN", QStringLiteral("1280x1024@1+0"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(^(\d+)x(\d+)@([\d.]+)\+(\d+)$)")).match(wanted);
    if (!m.hasMatch())
        qFatal("VIRGOLANDE_TEST_SCREEN: WIDTHxHEIGHT@SCALE+PANEL, not %s", qPrintable(wanted));
    return {QSize(m.captured(1).toInt(), m.captured(2).toInt()), m.captured(3).toDouble(), m.captured(4).toInt()};
}

// The desktop's scale comes as a logical resolution, as X11 desktops give it.
void useScreen(const Screen& screen)
{
    useOffscreenConfig(QStringLiteral(R"({"screens": [{"name": "virgolande", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                           .arg(screen.size.width())
                           .arg(screen.size.height())
                           .arg(96 * screen.scale));
}

// The device pixels that show a band of the design.
QRect deviceBox(const Tfm& fm, QRectF band)
{
    const qreal ratio = fm.devicePixelRatioF();
    return {(fm.windowPoint(band.topLeft()) * ratio).toPoint(), (fm.windowPoint(band.bottomRight()) * ratio).toPoint()};
}

// Darkness-weighted mean column, in design pixels, of what is drawn in a band of the design.
qreal inkCentre(const Tfm& fm, const QImage& image, QRectF band)
{
    const QRgb face = image.pixel(2, 2);
    const QRect box = deviceBox(fm, band);
    qreal sum = 0, weight = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const qreal ink = std::max(0, qGray(face) - qGray(image.pixel(x, y)));
            sum += ink * (x + 0.5);
            weight += ink;
        }
    }
    return weight > 0 ? fm.designPoint(QPointF(sum / weight, 0) / fm.devicePixelRatioF()).x() : -1;
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyControlInsideTheFreeAreaAtEveryPhase();
    void designFillsTheWindowCentred();
    void drawingsStandOnTheirGraduations();
    void zoomKeysInOutAndBack();
    void smallestWindowShowsEverything();
    void pressOnTheLineReadsDesignPixels();
    void messagesOpenClearOfTheLine();

private:
    // The area a maximised window gets: the screen less the panel.
    QRect freeArea() const;
    void showMaximised();
    void checkInside(const QString& where);

    Screen m_screen = screenUnderTest();
    std::unique_ptr<PlayedWindow> m_session;
};

QRect TestScreens::freeArea() const
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    return available.adjusted(0, 0, 0, -qRound(m_screen.panel / m_screen.scale));
}

void TestScreens::init()
{
    const std::uint32_t seed = seedWhere(Level::hundredths, [](const Series& s) {
        return s[1].isPlacing() && !s[2].isPlacing();
    });
    m_session = std::make_unique<PlayedWindow>(seed);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(m_session->fm.frameGeometry().height() <= available.height(),
             qPrintable(QStringLiteral("opens %1 high on a screen %2 high").arg(m_session->fm.frameGeometry().height()).arg(available.height())));
    showMaximised();
}

void TestScreens::cleanup()
{
    m_session.reset();
}

// As the window manager does: the window fills the free area, inside its frame.
void TestScreens::showMaximised()
{
    Tfm& fm = m_session->fm;
    const QRect frame = fm.frameGeometry();
    const QMargins margins(fm.x() - frame.x(), fm.y() - frame.y(), frame.right() - fm.geometry().right(),
                           frame.bottom() - fm.geometry().bottom());
    fm.setGeometry(freeArea() - margins);
    QTRY_COMPARE(fm.geometry(), freeArea() - margins);
}

void TestScreens::checkInside(const QString& where)
{
    Tfm& fm = m_session->fm;
    const QRect area = freeArea();
    for (const ControlRow& row : controlTable) {
        QWidget* widget = fm.control(row.control);
        if (!widget->isVisible())
            continue;
        const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        QVERIFY2(area.contains(global), qPrintable(QStringLiteral("%1: %2 at %3,%4 %5x%6 outside the free area")
                                                       .arg(where, QString::fromUtf8(row.name.data(), row.name.size()))
                                                       .arg(global.x())
                                                       .arg(global.y())
                                                       .arg(global.width())
                                                       .arg(global.height())));
    }
}

void TestScreens::everyControlInsideTheFreeAreaAtEveryPhase()
{
    // Every control the pupil may see lies within the screen's free area, in every phase.
    WindowDriver& pupil = m_session->pupil;
    checkInside(QStringLiteral("level choice"));
    pupil.chooseLevel(Level::hundredths);
    checkInside(QStringLiteral("ready"));
    pupil.click(Control::depart);
    pupil.seriesStarted = true;
    pupil.whileMessageOpen = [&](const QString& message) { checkInside(message); };
    for (int i = 1; i <= 10; ++i) {
        const QString question = QStringLiteral("question %1").arg(i);
        checkInside(question);
        if (pupil.q().isPlacing())
            pupil.slider()->setValue(pupil.targetPosition() + minorStepPixels);
        else
            pupil.rep()->setText(QStringLiteral("?"));
        pupil.click(Control::valid);
        QCOMPARE(pupil.state().phase, Phase::correcting);
        QCOMPARE(pupil.visible(), pupil.expectedVisible());
        checkInside(question + QStringLiteral(", correction"));
        pupil.click(Control::ok);
    }
    QCOMPARE(pupil.messages.size(), 11);
    QCOMPARE(pupil.state().phase, Phase::choosingLevel);
    checkInside(QStringLiteral("level choice again"));
}

void TestScreens::designFillsTheWindowCentred()
{
    // Maximised, the design grows or shrinks to fill the window with its proportions kept,
    // centred between margins of the window's colour, with nothing of it drawn outside.
    Tfm& fm = m_session->fm;
    m_session->pupil.start(Level::hundredths);
    const qreal fit = std::min(fm.width() / 1024.0, fm.height() / 718.0);
    QCOMPARE(fm.designScale(), fit);
    const QRectF design(fm.windowPoint(QPointF(0, 0)), fm.windowPoint(QPointF(1024, 718)));
    const qreal left = design.left(), right = fm.width() - design.right();
    const qreal top = design.top(), bottom = fm.height() - design.bottom();
    QVERIFY2(std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1 && std::min(left, top) <= 0.5,
             qPrintable(QStringLiteral("margins %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom)));
    for (const ControlRow& row : controlTable) {
        const QWidget* widget = fm.control(row.control);
        QVERIFY2(!widget->isVisible() || design.adjusted(-1, -1, 1, 1).contains(widget->geometry()), row.name.data());
    }
    const QImage image = fm.grab().toImage();
    const QColor window = fm.palette().color(QPalette::Window);
    const qreal ratio = fm.devicePixelRatioF();
    const QRect inside = QRectF(design.topLeft() * ratio, design.bottomRight() * ratio).toAlignedRect();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside.contains(x, y) && image.pixelColor(x, y) != window)
                QFAIL(qPrintable(QStringLiteral("margin pixel %1,%2 drawn").arg(x).arg(y)));
        }
    }
}

void TestScreens::drawingsStandOnTheirGraduations()
{
    // Scaled or not, the cross of point A and of the red marker is centred on its graduation
    // as designed, within half a pixel of the screen, as drawn on the screen.
    Tfm& fm = m_session->fm;
    WindowDriver& pupil = m_session->pupil;
    pupil.start(Level::hundredths);
    const auto only = [&](std::initializer_list<Control> shown) {
        for (Control c : {Control::dg, Control::g01, Control::g02, Control::g03, Control::g04, Control::pt, Control::pt2})
            fm.control(c)->setVisible(std::find(shown.begin(), shown.end(), c) != shown.end());
        const QImage image = fm.grab().toImage();
        return image;
    };
    const qreal designPerDevice = 1.0 / (fm.designScale() * fm.devicePixelRatioF());
    const auto check = [&](Control marker, int graduationLeft) {
        const QImage markerOnly = only({marker});
        const QImage lineOnly = only({Control::dg});
        // The cross: rows 0 to 20 of the marker, symmetric about its centre.
        const qreal cross = inkCentre(fm, markerOnly, QRectF(fm.game().state()[marker].left, 343, 20, 21));
        // The graduation, above the axis, within a graduation's reach of the target.
        const qreal graduation = inkCentre(fm, lineOnly, QRectF(graduationLeft - 5, 344, 10, 6));
        // Half a design pixel as designed (the cross is centred on the graduation's left edge),
        // plus half a pixel of the screen, to which a control's place is rounded.
        QVERIFY2(std::abs(cross - graduation) <= 0.5 + designPerDevice / 2,
                 qPrintable(QStringLiteral("cross at %1, graduation at %2").arg(cross).arg(graduation)));
    };

    // Every graduation shows, dark against the face, however thin the scale makes it.
    const QImage lineOnly = only({Control::dg});
    const QRgb face = lineOnly.pixel(2, 2);
    for (int j = 0; j < graduationCount; ++j) {
        const QRectF band(graduationX(j) - 1, 344, 3, 6);
        const QRect device = deviceBox(fm, band);
        qreal strongest = 1;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                strongest = std::max(strongest, contrast(lineOnly.pixelColor(x, y), QColor(face)));
        // 3:1 against the face, as WCAG asks of graphics.
        QVERIFY2(strongest >= 3, qPrintable(QStringLiteral("graduation %1 faint: %2:1").arg(j).arg(strongest)));
    }

    // Placing: point A brought onto the target, then the correction beside a wrong answer.
    QVERIFY(pupil.q().isPlacing());
    const int graduation = targetLeft(pupil.q()) + 10;
    pupil.slider()->setValue(pupil.targetPosition());
    check(Control::pt, graduation);
    const int wrong = pupil.targetPosition() >= minorStepPixels ? -minorStepPixels : minorStepPixels;
    pupil.slider()->setValue(pupil.targetPosition() + wrong);
    pupil.click(Control::valid);
    check(Control::pt2, graduation);
    check(Control::pt, graduation + wrong);
    pupil.click(Control::ok);
    // Reading: point A drawn on the graduation to read.
    QVERIFY(!pupil.q().isPlacing());
    check(Control::pt, targetLeft(pupil.q()) + 10);
}

void TestScreens::zoomKeysInOutAndBack()
{
    // Ctrl++ grows the design up to what the window holds, Ctrl+- shrinks it, Ctrl+0 brings
    // back the first scale; the game's positions never change.
    Tfm& fm = m_session->fm;
    WindowDriver& pupil = m_session->pupil;
    pupil.start(Level::hundredths);
    pupil.slider()->setValue(137);
    const int pointA = fm.game().state()[Control::pt].left;
    const qreal first = fm.designScale();
    const qreal most = std::min(fm.width() / 1024.0, fm.height() / 718.0);
    QCOMPARE(first, most);

    pupil.key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(fm.designScale(), std::min(first * 1.25, most));
    for (int i = 0; i < 10; ++i)
        pupil.key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(fm.designScale(), most);
    checkInside(QStringLiteral("zoomed in"));
    QCOMPARE(fm.game().state()[Control::pt].left, pointA);
    QCOMPARE(pupil.slider()->value(), 137);
    pupil.key(Qt::Key_Right);
    QCOMPARE(pupil.slider()->value(), 138);

    pupil.key(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(fm.designScale(), first);
    pupil.key(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(fm.designScale(), first / 1.25);
    checkInside(QStringLiteral("zoomed out"));
    QCOMPARE(fm.game().state()[Control::pt].left, pointA + 1);
    pupil.key(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(fm.designScale(), first);
}

void TestScreens::smallestWindowShowsEverything()
{
    // The window cannot be made smaller than a size that fits the screen, and at that size
    // the whole exercise still shows inside it.
    Tfm& fm = m_session->fm;
    WindowDriver& pupil = m_session->pupil;
    const QSize smallest = fm.minimumSize();
    QVERIFY(smallest.width() >= 400 && smallest.height() >= 280);
    QVERIFY(freeArea().width() >= smallest.width() && freeArea().height() >= smallest.height());
    fm.resize(1, 1);
    QTRY_COMPARE(fm.size(), smallest);
    pupil.start(Level::hundredths);
    pupil.slider()->setValue(sliderMaximum);
    for (const ControlRow& row : controlTable) {
        QWidget* widget = fm.control(row.control);
        if (widget->isVisible())
            QVERIFY2(fm.rect().contains(widget->geometry()), row.name.data());
    }
}

void TestScreens::pressOnTheLineReadsDesignPixels()
{
    // At the window's scale, zoomed in and out, a press on a graduation of the line brings A's
    // cross onto that graduation: the pointer is read in design pixels.
    Tfm& fm = m_session->fm;
    WindowDriver& pupil = m_session->pupil;
    pupil.start(Level::hundredths);
    QVERIFY(pupil.q().isPlacing());
    for (Qt::Key zoom : {Qt::Key_0, Qt::Key_Plus, Qt::Key_Minus}) {
        pupil.key(Qt::Key_0, Qt::ControlModifier);
        pupil.key(zoom, Qt::ControlModifier);
        // Graduations far apart, so that none lies under point A where the last press left it.
        for (int j : {5, 20, 37}) {
            // The window pixel that shows the middle of the graduation's column.
            const QPointF onGraduationJ(graduationX(j) + 0.5, 360);
            const QPointF inWindow = fm.windowPoint(onGraduationJ);
            pupil.tap(Hand::mouse, QPoint(int(std::floor(inWindow.x())), int(std::floor(inWindow.y()))));
            const int position = pupil.slider()->value();
            // On a graduation, and on graduation j: positions 20 (j + 1) and one either side.
            QVERIFY2(onGraduation(position) && (position + 1) / minorStepPixels - 1 == j,
                     qPrintable(QStringLiteral("scale %1, graduation %2: position %3").arg(fm.designScale()).arg(j).arg(position)));
            QCOMPARE(fm.game().state()[Control::pt].left, markerLeftForPosition(position));
        }
    }
}

void TestScreens::messagesOpenClearOfTheLine()
{
    // With the aids, every message (imprecise placing, wrong answer, help, final score) opens
    // at the game's place under the line, inside the window, clear of the line, its ticks
    // and labels, A, the red marker to come, the slider and the answer box.
    m_session.reset();
    m_session = std::make_unique<PlayedWindow>(seedWhere(Level::hundredths, [](const Series& s) {
        return s[1].isPlacing() && !s[2].isPlacing();
    }), Settings{});
    showMaximised();
    Tfm& fm = m_session->fm;
    WindowDriver& pupil = m_session->pupil;
    const Control line[] = {Control::dg, Control::g01, Control::g02, Control::g03, Control::g04, Control::l01,
                            Control::l02, Control::l03, Control::l04, Control::pt, Control::pt2, Control::potard,
                            Control::rep};
    pupil.whileMessageOpen = [&](const QString& message) {
        const QMessageBox* box = WindowDriver::openMessage();
        QVERIFY(box);
        const QRect frame = box->frameGeometry();
        const QRect inWindow(fm.mapFromGlobal(frame.topLeft()), frame.size());
        const QString where = message.left(20) + QStringLiteral(" at scale %1").arg(fm.designScale());
        QVERIFY2(fm.rect().contains(inWindow), qPrintable(where));
        const QRect place = fm.windowRect(messagePlace);
        QCOMPARE(inWindow.top(), place.top());
        QVERIFY2(place.contains(inWindow), qPrintable(where + QStringLiteral(" %1,%2 %3x%4 in %5,%6 %7x%8").arg(inWindow.x()).arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height()).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())));
        // Centred across the place, and as wide as it unless the screen is narrower.
        QVERIFY2(std::abs(inWindow.center().x() - place.center().x()) <= 1, qPrintable(where));
        std::vector<QRect> covered;
        for (Control control : line) {
            if (fm.control(control)->isVisible())
                covered.push_back(fm.control(control)->geometry());
        }
        if (pupil.state().questionIndex > 0)
            covered.push_back(fm.windowRect({targetLeft(pupil.q()), controlRow(Control::pt2).top,
                                             controlRow(Control::pt2).width, controlRow(Control::pt2).height}));
        for (const QRect& other : covered)
            QVERIFY2(!inWindow.intersects(other), qPrintable(where));
    };
    pupil.start(Level::hundredths);
    pupil.click(Control::valid);
    pupil.slider()->setValue(pupil.targetPosition() + minorStepPixels);
    pupil.click(Control::valid);
    pupil.key(Qt::Key_F1);
    pupil.click(Control::ok);
    pupil.rep()->setText(QStringLiteral("?"));
    pupil.click(Control::valid);
    pupil.click(Control::ok);
    for (int i = 3; i <= questionsPerSeries; ++i) {
        if (pupil.q().isPlacing())
            pupil.slider()->setValue(pupil.targetPosition());
        else
            pupil.rep()->setText(QString::fromStdString(abscissaText(pupil.q(), Level::hundredths)));
        pupil.click(Control::valid);
    }
    QCOMPARE(pupil.messages.size(), 5);
    QVERIFY(pupil.messages.front().startsWith(QStringLiteral("Le placement")));
    QVERIFY(pupil.messages[2].startsWith(QStringLiteral("Placer A")));
    QVERIFY(pupil.messages.back().startsWith(QStringLiteral("C'est terminé")));
}

int main(int argc, char* argv[])
{
    useScreen(screenUnderTest());
    QApplication app(argc, argv);
    setUpApplication(app);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"

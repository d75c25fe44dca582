// The exercise pictures and the icons, pixel by pixel.
#include "assets/artwork.h"
#include "model/geometry.h"
#include "pixels.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

const QRgb black = qRgb(0, 0, 0);
const QRgb pureRed = qRgb(255, 0, 0);
const QRgb brightGreen = qRgb(0, 255, 0);

constexpr int axisRows[] = {8, 9};
constexpr int lastGraduationColumn = lineWidth - 20;
constexpr int crossBottomRow = 20;
constexpr int letterTopRow = 31;
constexpr double crossCentreColumn = 9.5;   // where the geometry expects the point
constexpr QRect iconSquare{8, 8, 16, 16};

bool inked(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) != 0;
}

QList<int> inkedColumns(const QImage& image, int row)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (inked(image, x, row))
            columns.append(x);
    }
    return columns;
}

QList<int> inkedRows(const QImage& image, int column)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (inked(image, column, y))
            rows.append(y);
    }
    return rows;
}

QList<int> range(int first, int last)
{
    QList<int> values(last - first + 1);
    std::iota(values.begin(), values.end(), first);
    return values;
}

bool isGraduationColumn(int x)
{
    for (int j = 0; j < graduationCount; ++j) {
        if (graduationX(j) - lineLeft == x)
            return true;
    }
    return false;
}


} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void imageSize_data();
    void imageSize();
    void onlyInkAndTransparency_data();
    void onlyInkAndTransparency();
    void lineGraduations();
    void lineAxis();
    void lineArrowHead();
    void tickBar();
    void markerCross();
    void markerCrossCentre_data();
    void markerCrossCentre();
    void markerLetter();
    void correctionMarkerIsTheMarkerInRed_data();
    void correctionMarkerIsTheMarkerInRed();
    void denserScreens_data();
    void denserScreens();
    void iconPattern_data();
    void iconPattern();
    void programIconDigit();
    void iconsWrapTheirImages_data();
    void iconsWrapTheirImages();
};

void TestArtwork::imageSize_data()
{
    QTest::addColumn<Artwork>("artwork");
    QTest::addColumn<QSize>("logicalSize");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QTest::addRow("line x%g", ratio) << Artwork::line << QSize(lineWidth, lineHeight) << ratio;
        QTest::addRow("tick x%g", ratio) << Artwork::tick << QSize(5, 50) << ratio;
        QTest::addRow("marker x%g", ratio) << Artwork::marker << QSize(20, 50) << ratio;
        QTest::addRow("correction x%g", ratio) << Artwork::correctionMarker << QSize(20, 50) << ratio;
    }
}

void TestArtwork::imageSize()
{
    // Each picture has its fixed logical size, rendered at the asked device pixel ratio.
    QFETCH(Artwork, artwork);
    QFETCH(QSize, logicalSize);
    QFETCH(qreal, ratio);
    QCOMPARE(artworkSize(artwork), logicalSize);
    const QImage image = artworkImage(artwork, ratio);
    QCOMPARE(image.size(), logicalSize * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
}

void TestArtwork::onlyInkAndTransparency_data()
{
    QTest::addColumn<Artwork>("artwork");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRgb>("ink");
    for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("line x%g", ratio) << Artwork::line << ratio << black;
        QTest::addRow("tick x%g", ratio) << Artwork::tick << ratio << black;
        QTest::addRow("marker x%g", ratio) << Artwork::marker << ratio << black;
        QTest::addRow("correction x%g", ratio) << Artwork::correctionMarker << ratio << pureRed;
    }
}

void TestArtwork::onlyInkAndTransparency()
{
    // A picture holds its one opaque ink colour and full transparency, nothing in between.
    QFETCH(Artwork, artwork);
    QFETCH(qreal, ratio);
    QFETCH(QRgb, ink);
    const QImage image = artworkImage(artwork, ratio);
    int inkCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == ink)
                ++inkCount;
            else
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(inkCount > 0);
}

void TestArtwork::lineGraduations()
{
    // Exactly the graduation columns are inked over the full height; column 0 and the
    // columns after the last graduation carry none.
    const QImage line = artworkImage(Artwork::line);
    for (int x = 0; x < line.width(); ++x) {
        const bool fullHeight = inkedRows(line, x).size() == line.height();
        QVERIFY2(fullHeight == isGraduationColumn(x), qPrintable(QStringLiteral("column %1").arg(x)));
    }
}

void TestArtwork::lineAxis()
{
    // The axis is two rows thick from column 1 to the end; left of the arrow head nothing
    // but the axis and the graduations is drawn.
    const QImage line = artworkImage(Artwork::line);
    for (const int row : axisRows)
        QCOMPARE(inkedColumns(line, row), range(1, line.width() - 1));
    QVERIFY(inkedRows(line, 0).isEmpty());
    for (int x = 1; x <= lastGraduationColumn; ++x) {
        if (!isGraduationColumn(x))
            QCOMPARE(inkedRows(line, x), QList<int>(std::begin(axisRows), std::end(axisRows)));
    }
}

void TestArtwork::lineArrowHead()
{
    // After the last graduation two strokes open from about rows 4 and 13 and close
    // steadily onto the end of the axis.
    const QImage line = artworkImage(Artwork::line);
    int previousTop = 0;
    int previousBottom = line.height() - 1;
    bool headStarted = false;
    for (int x = lastGraduationColumn + 1; x < line.width(); ++x) {
        const QList<int> rows = inkedRows(line, x);
        const int top = rows.first();
        const int bottom = rows.last();
        if (!headStarted && top < axisRows[0]) {
            headStarted = true;
            QVERIFY2(qAbs(top - 4) <= 1, qPrintable(QStringLiteral("opens at row %1").arg(top)));
            QVERIFY2(qAbs(bottom - 13) <= 1, qPrintable(QStringLiteral("opens at row %1").arg(bottom)));
        } else if (headStarted) {
            QVERIFY2(top >= previousTop, qPrintable(QStringLiteral("column %1").arg(x)));
            QVERIFY2(bottom <= previousBottom, qPrintable(QStringLiteral("column %1").arg(x)));
        }
        previousTop = top;
        previousBottom = bottom;
    }
    QVERIFY(headStarted);
    const QList<int> tip = inkedRows(line, line.width() - 1);
    QCOMPARE(tip, range(tip.first(), tip.last()));
    QVERIFY(tip.first() <= axisRows[0] && tip.last() >= axisRows[1]);
    QVERIFY(tip.size() <= 4);
}

void TestArtwork::tickBar()
{
    // The tick is a bar over columns 1 to 3 and all rows, with clear columns either side.
    const QImage tick = artworkImage(Artwork::tick);
    for (int x = 0; x < tick.width(); ++x) {
        const QList<int> expected = x >= 1 && x <= 3 ? range(0, tick.height() - 1) : QList<int>();
        QCOMPARE(inkedRows(tick, x), expected);
    }
}

void TestArtwork::markerCross()
{
    // The cross runs from the top corners to the bottom corners, symmetric about its
    // middle, crossing in a block at rows 9-10, columns 8-11.
    const QImage marker = artworkImage(Artwork::marker);
    const int right = marker.width() - 1;
    QCOMPARE(inkedColumns(marker, 0), (QList<int>{0, 1, right - 1, right}));
    QCOMPARE(inkedColumns(marker, crossBottomRow), (QList<int>{0, right}));
    QCOMPARE(inkedColumns(marker, 9), range(8, 11));
    QCOMPARE(inkedColumns(marker, 10), range(8, 11));
    for (int y = 0; y <= crossBottomRow; ++y) {
        const QList<int> columns = inkedColumns(marker, y);
        // two strokes about three pixels wide, cut by the picture's edges at the corners
        QVERIFY2(columns.size() >= 2 && columns.size() <= 6, qPrintable(QStringLiteral("row %1").arg(y)));
        for (const int x : columns)
            QVERIFY2(columns.contains(right - x), qPrintable(QStringLiteral("row %1").arg(y)));
    }
    for (int y = crossBottomRow + 1; y < letterTopRow; ++y)
        QVERIFY2(inkedColumns(marker, y).isEmpty(), qPrintable(QStringLiteral("row %1").arg(y)));
}

void TestArtwork::markerCrossCentre_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0})
        QTest::addRow("x%g", ratio) << ratio;
}

void TestArtwork::markerCrossCentre()
{
    // Whatever the pixel density, the crossing lies halfway between columns 9 and 10.
    QFETCH(qreal, ratio);
    const QImage marker = artworkImage(Artwork::marker, ratio);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < marker.height(); ++y) {
        const double logicalRow = (y + 0.5) / ratio;
        if (logicalRow < 9 || logicalRow >= 11)
            continue;
        for (const int x : inkedColumns(marker, y)) {
            sum += x;
            ++count;
        }
    }
    QVERIFY(count > 0);
    const double centre = (sum / count + 0.5) / ratio - 0.5;
    QVERIFY2(qAbs(centre - crossCentreColumn) <= 0.5 / ratio, qPrintable(QString::number(centre)));
}

void TestArtwork::markerLetter()
{
    // Under the cross stands a capital A: columns 2 to 16 down to the last row, apex at
    // columns 11-12, legs apart except where the crossbar joins them in rows 41 to 43.
    const QImage marker = artworkImage(Artwork::marker);
    QCOMPARE(inkedColumns(marker, letterTopRow), (QList<int>{11, 12}));
    const auto legsJoined = [&marker](int y) {
        const QList<int> columns = inkedColumns(marker, y);
        return columns == range(columns.first(), columns.last());
    };
    int left = marker.width();
    int right = -1;
    for (int y = letterTopRow; y < marker.height(); ++y) {
        const QList<int> columns = inkedColumns(marker, y);
        QVERIFY2(!columns.isEmpty(), qPrintable(QStringLiteral("row %1").arg(y)));
        left = std::min(left, int(columns.first()));
        right = std::max(right, int(columns.last()));
    }
    QCOMPARE(left, 2);
    QCOMPARE(right, 16);
    const QList<int> feet = inkedColumns(marker, marker.height() - 1);
    QCOMPARE(feet.first(), 2);
    QCOMPARE(feet.last(), 16);
    for (int y = 41; y <= 43; ++y)
        QVERIFY2(legsJoined(y), qPrintable(QStringLiteral("crossbar row %1").arg(y)));
    // the hole above the crossbar, and the legs standing apart below it
    QVERIFY(!legsJoined(40));
    for (int y = 44; y < marker.height(); ++y)
        QVERIFY2(!legsJoined(y), qPrintable(QStringLiteral("leg row %1").arg(y)));
}

void TestArtwork::correctionMarkerIsTheMarkerInRed_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0})
        QTest::addRow("x%g", ratio) << ratio;
}

void TestArtwork::correctionMarkerIsTheMarkerInRed()
{
    // The correction marker is the same drawing as the marker, pixel for pixel.
    QFETCH(qreal, ratio);
    const QImage marker = artworkImage(Artwork::marker, ratio);
    const QImage correction = artworkImage(Artwork::correctionMarker, ratio);
    QCOMPARE(correction.size(), marker.size());
    for (int y = 0; y < marker.height(); ++y)
        QCOMPARE(inkedColumns(correction, y), inkedColumns(marker, y));
}

void TestArtwork::denserScreens_data()
{
    QTest::addColumn<Artwork>("artwork");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<bool>("straight");
    QTest::newRow("tick") << Artwork::tick << QRect(QPoint(0, 0), artworkSize(Artwork::tick)) << true;
    QTest::newRow("axis and graduations") << Artwork::line << QRect(0, 0, lastGraduationColumn + 1, lineHeight) << true;
    QTest::newRow("arrow head") << Artwork::line
                                << QRect(lastGraduationColumn + 1, 0, lineWidth - lastGraduationColumn - 1, lineHeight)
                                << false;
    QTest::newRow("cross") << Artwork::marker << QRect(0, 0, 20, crossBottomRow + 1) << false;
    QTest::newRow("letter") << Artwork::marker << QRect(0, letterTopRow, 20, 50 - letterTopRow) << false;
}

void TestArtwork::denserScreens()
{
    // At ratio 2 the straight shapes land exactly on the doubled pixels of ratio 1, so
    // they stay on the geometry, while slanted strokes use the finer pixels.
    QFETCH(Artwork, artwork);
    QFETCH(QRect, region);
    QFETCH(bool, straight);
    const QImage single = artworkImage(artwork, 1.0);
    const QImage doubled = artworkImage(artwork, 2.0);
    if (!straight) {
        QVERIFY(hasFinerDetail(doubled, region));
        return;
    }
    for (int y = 2 * region.top(); y < 2 * (region.bottom() + 1); ++y) {
        for (int x = 2 * region.left(); x < 2 * (region.right() + 1); ++x)
            QVERIFY2(doubled.pixel(x, y) == single.pixel(x / 2, y / 2),
                     qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
    }
}

void TestArtwork::iconPattern_data()
{
    QTest::addColumn<QImage>("icon");
    QTest::newRow("window") << windowIconImage();
    QTest::newRow("program") << programIconImage();
}

void TestArtwork::iconPattern()
{
    // Icons are opaque 32 x 32 pictures of several colours.
    QFETCH(QImage, icon);
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            QCOMPARE(qAlpha(icon.pixel(x, y)), 255);
            colours.insert(icon.pixel(x, y));
        }
    }
    QVERIFY(colours.size() >= 4);
}

void TestArtwork::programIconDigit()
{
    // The program icon is the window icon's pattern with a black square in the middle
    // bearing a green 6: a glyph whose only closed loop is in its lower half.
    const QImage pattern = windowIconImage();
    const QImage program = programIconImage();
    QRect glyph;
    for (int y = 0; y < program.height(); ++y) {
        for (int x = 0; x < program.width(); ++x) {
            const QRgb pixel = program.pixel(x, y);
            if (!iconSquare.contains(x, y)) {
                QCOMPARE(pixel, pattern.pixel(x, y));
                continue;
            }
            QVERIFY2(pixel == black || pixel == brightGreen, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            if (pixel == brightGreen)
                glyph |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!glyph.isEmpty());

    // Black reachable from the square's edge is background; the rest is enclosed.
    QSet<QPoint> outside;
    QList<QPoint> pending;
    for (int i = iconSquare.left(); i <= iconSquare.right(); ++i)
        pending << QPoint(i, iconSquare.top()) << QPoint(i, iconSquare.bottom())
                << QPoint(iconSquare.left(), i) << QPoint(iconSquare.right(), i);
    while (!pending.isEmpty()) {
        const QPoint p = pending.takeLast();
        if (!iconSquare.contains(p) || program.pixel(p) != black || outside.contains(p))
            continue;
        outside.insert(p);
        pending << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    int enclosed = 0;
    for (int y = iconSquare.top(); y <= iconSquare.bottom(); ++y) {
        for (int x = iconSquare.left(); x <= iconSquare.right(); ++x) {
            if (program.pixel(x, y) != black || outside.contains(QPoint(x, y)))
                continue;
            ++enclosed;
            QVERIFY2(2 * y > glyph.top() + glyph.bottom(), qPrintable(QStringLiteral("hole at row %1").arg(y)));
        }
    }
    QVERIFY(enclosed > 0);
}

void TestArtwork::iconsWrapTheirImages_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QImage>("image");
    QTest::newRow("window") << windowIcon() << windowIconImage();
    QTest::newRow("program") << programIcon() << programIconImage();
}

void TestArtwork::iconsWrapTheirImages()
{
    // An icon shows its image at 32 x 32 and has a sharp version for denser screens.
    QFETCH(QIcon, icon);
    QFETCH(QImage, image);
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(image.format()), image);
    const QImage dense = icon.pixmap(QSize(32, 32), 2.0).toImage();
    QCOMPARE(dense.size(), QSize(64, 64));
    QVERIFY(hasFinerDetail(dense, QRect(0, 0, 32, 32)));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"

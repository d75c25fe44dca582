// Image controls laid out as in the window, over a coloured face: where they paint, how
// they shrink, what shows through them, and how they line up at the screen's pixel ratio.
#include "model/geometry.h"
#include "pixels.h"
#include "model/series.h"
#include "ui/picture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QRgb face = qRgb(70, 150, 210);   // a window colour no picture uses
const QRgb black = qRgb(0, 0, 0);
const QRgb pureRed = qRgb(255, 0, 0);

// The image controls' boxes in the window.
constexpr QRect lineBox{lineLeft, 344, 905, 25};
constexpr int tickTop = 328;
constexpr QSize tickBox{9, 41};
constexpr int markerTop = 343;
constexpr QSize markerBox{25, 57};

constexpr int crossMiddleRows[] = {9, 10};
constexpr int lineRowClearOfAxis = 1;
constexpr int tickBarColumn = 1;   // the tick's bar starts one pixel right of its box

// The question whose point stands k minor steps from the first labelled tick's home.
Question questionAt(int k)
{
    return Question{0, 0, 1, static_cast<std::uint16_t>(k + 10)};
}

// A picture's logical pixel-index position from the mean of device pixel indices.
double logicalIndex(double deviceMean, qreal ratio)
{
    return (deviceMean + 0.5) / ratio - 0.5;
}

// Device pixel range of logical pixels [first, first + count).
std::pair<int, int> deviceSpan(int first, int count, qreal ratio)
{
    return {qRound(first * ratio), qRound((first + count) * ratio)};
}

// Mean device x of the pixels of `colour` in the logical rows and columns given.
double meanX(const QImage& image, QRgb colour, std::initializer_list<int> rows, int left, int width)
{
    const qreal ratio = image.devicePixelRatio();
    const auto [x0, x1] = deviceSpan(left, width, ratio);
    double sum = 0;
    int count = 0;
    for (const int row : rows) {
        const auto [y0, y1] = deviceSpan(row, 1, ratio);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (image.pixel(x, y) == colour) {
                    sum += x;
                    ++count;
                }
            }
        }
    }
    return count == 0 ? -1 : sum / count;
}

void paintFace(QWidget& window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(face));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

bool columnInked(const QImage& image, int column, int top, int height)
{
    const qreal ratio = image.devicePixelRatio();
    const auto [x0, x1] = deviceSpan(column, 1, ratio);
    const auto [y0, y1] = deviceSpan(top, height, ratio);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (image.pixel(x, y) != black)
                return false;
        }
    }
    return true;
}

enum class Layer { line, tick, marker, correction };

// The window face with the image controls of the number line, in their stacking order.
class Scene {
public:
    Scene()
    {
        m_window.resize(1000, 420);
        paintFace(m_window);
        m_line.setGeometry(lineBox);
        m_tick.resize(tickBox);
        m_marker.resize(markerBox);
        m_correction.resize(markerBox);
    }

    void placeTick(int a, int shift) { m_tick.move(graduationLeft(a, shift), tickTop); }

    void placeMarker(Layer layer, int k)
    {
        picture(layer).move(targetLeft(questionAt(k)), markerTop);
    }

    // The window as shown with only the given pictures visible.
    QImage grab(std::initializer_list<Layer> shown)
    {
        for (const Layer layer : {Layer::line, Layer::tick, Layer::marker, Layer::correction})
            picture(layer).setVisible(std::find(shown.begin(), shown.end(), layer) != shown.end());
        return m_window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    Picture& picture(Layer layer)
    {
        switch (layer) {
        case Layer::line:
            return m_line;
        case Layer::tick:
            return m_tick;
        case Layer::marker:
            return m_marker;
        case Layer::correction:
            break;
        }
        return m_correction;
    }

    QWidget m_window;
    Picture m_line{Artwork::line, &m_window};
    Picture m_tick{Artwork::tick, &m_window};
    Picture m_marker{Artwork::marker, &m_window};
    Picture m_correction{Artwork::correctionMarker, &m_window};
};


} // namespace

class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void topLeftNeverEnlarged_data();
    void topLeftNeverEnlarged();
    void crossOnTargetGraduation_data();
    void crossOnTargetGraduation();
    void tickOnItsGraduation_data();
    void tickOnItsGraduation();
    void stackedPicturesShowWhatLiesBeneath_data();
    void stackedPicturesShowWhatLiesBeneath();
    void strokesAtDeviceResolution();

private:
    Scene m_scene;
};

void TestPicture::topLeftNeverEnlarged_data()
{
    QTest::addColumn<Artwork>("artwork");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QRgb>("ink");
    QTest::newRow("line in its box") << Artwork::line << lineBox.size() << black;
    QTest::newRow("marker in its box") << Artwork::marker << markerBox << black;
    QTest::newRow("correction in its box") << Artwork::correctionMarker << markerBox << pureRed;
    QTest::newRow("tick in its box") << Artwork::tick << tickBox << black;
    QTest::newRow("marker in a short box") << Artwork::marker << QSize(25, 25) << black;
    QTest::newRow("line in a narrow box") << Artwork::line << QSize(450, 25) << black;
}

void TestPicture::topLeftNeverEnlarged()
{
    // A picture sits at the top-left of its box, at natural size when it fits, otherwise
    // shrunk with its proportions kept; the face shows everywhere it leaves white.
    QFETCH(Artwork, artwork);
    QFETCH(QSize, box);
    QFETCH(QRgb, ink);
    const QPoint origin(5, 7);
    QWidget window;
    window.resize(box + QSize(2 * origin.x(), 2 * origin.y()));
    paintFace(window);
    Picture picture(artwork, &window);
    picture.setGeometry(QRect(origin, box));
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();

    const QSize natural = artworkSize(artwork);
    const qreal scale = std::min({1.0, qreal(box.width()) / natural.width(), qreal(box.height()) / natural.height()});
    const QRectF drawn(QPointF(origin) * ratio, QSizeF(natural) * scale * ratio);
    QImage expected(shot.size(), QImage::Format_RGB32);
    expected.fill(face);
    if (scale == 1.0) {
        QImage picture = artworkImage(artwork, ratio);
        picture.setDevicePixelRatio(1);
        QPainter(&expected).drawImage(drawn.topLeft(), picture);
    }

    QRect inkBounds;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            const QString where = QStringLiteral("device pixel %1,%2").arg(x).arg(y);
            QVERIFY2(pixel == ink || pixel == face, qPrintable(where));
            if (pixel == ink) {
                QVERIFY2(drawn.contains(QPointF(x + 0.5, y + 0.5)), qPrintable(where));
                inkBounds |= QRect(x, y, 1, 1);
            }
            if (scale == 1.0)
                QVERIFY2(pixel == expected.pixel(x, y), qPrintable(where));
        }
    }
    // shrunk, the ink still spans the picture's own ink scaled down, to within a pixel
    const QImage original = artworkImage(artwork);
    QRect originalBounds;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            if (qAlpha(original.pixel(x, y)) != 0)
                originalBounds |= QRect(x, y, 1, 1);
        }
    }
    const QRectF expectedBounds(QPointF(origin) * ratio + QPointF(originalBounds.topLeft()) * scale * ratio,
                                QSizeF(originalBounds.size()) * scale * ratio);
    const QRectF actualBounds(inkBounds);
    QVERIFY2(qAbs(actualBounds.left() - expectedBounds.left()) <= ratio
                 && qAbs(actualBounds.top() - expectedBounds.top()) <= ratio
                 && qAbs(actualBounds.right() - expectedBounds.right()) <= ratio
                 && qAbs(actualBounds.bottom() - expectedBounds.bottom()) <= ratio,
             qPrintable(QStringLiteral("ink spans %1,%2 %3x%4").arg(inkBounds.x()).arg(inkBounds.y())
                            .arg(inkBounds.width()).arg(inkBounds.height())));
}

void TestPicture::crossOnTargetGraduation_data()
{
    QTest::addColumn<int>("k");
    for (int k = -3; k <= 39; ++k)
        QTest::addRow("k=%d", k) << k;
}

void TestPicture::crossOnTargetGraduation()
{
    // A marker placed for a question has its cross centred within half a pixel of the
    // line's graduation of the target.
    QFETCH(int, k);
    const Question question = questionAt(k);
    const int graduation = graduationX(targetStep(question) + 4);
    m_scene.placeMarker(Layer::marker, k);

    const QImage lineShot = m_scene.grab({Layer::line});
    const qreal ratio = lineShot.devicePixelRatio();
    const double drawnGraduation =
        logicalIndex(meanX(lineShot, black, {lineBox.top() + lineRowClearOfAxis}, graduation - minorStepPixels / 2, minorStepPixels), ratio);
    QCOMPARE(drawnGraduation, double(graduation));

    const int markerLeft = targetLeft(question);
    const QImage markerShot = m_scene.grab({Layer::marker});
    const double centre = logicalIndex(
        meanX(markerShot, black, {markerTop + crossMiddleRows[0], markerTop + crossMiddleRows[1]}, markerLeft, markerBox.width()),
        ratio);
    QVERIFY2(qAbs(centre - drawnGraduation) <= 0.5,
             qPrintable(QStringLiteral("cross at %1, graduation at %2").arg(centre).arg(drawnGraduation)));
}

void TestPicture::tickOnItsGraduation_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("shift");
    for (int a = 1; a <= 4; ++a) {
        for (int shift = 0; shift <= 4; ++shift)
            QTest::addRow("tick %d shift %d", a, shift) << a << shift;
    }
}

void TestPicture::tickOnItsGraduation()
{
    // A tick placed for its labelled graduation covers that graduation's column over its
    // whole box, the line having a graduation there, and inks nothing else.
    QFETCH(int, a);
    QFETCH(int, shift);
    const int column = graduationLeft(a, shift) + tickBarColumn;
    m_scene.placeTick(a, shift);

    const QImage lineShot = m_scene.grab({Layer::line});
    QVERIFY(columnInked(lineShot, column, lineBox.top(), lineHeight));

    const QImage tickShot = m_scene.grab({Layer::tick});
    QVERIFY(columnInked(tickShot, column, tickTop, tickBox.height()));
    const qreal ratio = tickShot.devicePixelRatio();
    for (int y = 0; y < tickShot.height(); ++y) {
        for (int x = 0; x < tickShot.width(); ++x) {
            if (tickShot.pixel(x, y) == face)
                continue;
            QVERIFY2(tickShot.pixel(x, y) == black, qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
            const QPointF logical = QPointF(x + 0.5, y + 0.5) / ratio;
            QVERIFY(QRectF(QPointF(graduationLeft(a, shift), tickTop), QSizeF(tickBox)).contains(logical));
        }
    }
}

void TestPicture::stackedPicturesShowWhatLiesBeneath_data()
{
    QTest::addColumn<int>("markerK");
    QTest::addColumn<int>("correctionK");
    QTest::addColumn<int>("shift");
    QTest::newRow("apart") << 7 << 23 << 2;
    QTest::newRow("piled on one graduation") << 0 << 0 << 0;
    QTest::newRow("line ends") << -3 << 39 << 4;
}

void TestPicture::stackedPicturesShowWhatLiesBeneath()
{
    // Laid over each other, each picture shows its own ink and, where it is white,
    // the pictures beneath it or else the window's face.
    QFETCH(int, markerK);
    QFETCH(int, correctionK);
    QFETCH(int, shift);
    m_scene.placeTick(1, shift);
    m_scene.placeMarker(Layer::marker, markerK);
    m_scene.placeMarker(Layer::correction, correctionK);

    // bottom to top, as the controls are stacked in the window
    const std::vector<QImage> layers{m_scene.grab({Layer::line}), m_scene.grab({Layer::tick}),
                                     m_scene.grab({Layer::marker}), m_scene.grab({Layer::correction})};
    const QImage stacked = m_scene.grab({Layer::line, Layer::tick, Layer::marker, Layer::correction});
    for (int y = 0; y < stacked.height(); ++y) {
        for (int x = 0; x < stacked.width(); ++x) {
            QRgb expected = face;
            for (const QImage& layer : layers) {
                if (layer.pixel(x, y) != face)
                    expected = layer.pixel(x, y);
            }
            QVERIFY2(stacked.pixel(x, y) == expected, qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TestPicture::strokesAtDeviceResolution()
{
    // On a denser screen the pictures are drawn at the screen's own resolution, not
    // enlarged from their ratio-1 pixels.
    const qreal expectedRatio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                    ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                    : 1.0;
    m_scene.placeMarker(Layer::marker, 0);
    const QImage shot = m_scene.grab({Layer::line, Layer::marker});
    QCOMPARE(shot.devicePixelRatio(), expectedRatio);
    if (shot.devicePixelRatio() < 2)
        QSKIP("needs a device pixel ratio of 2: run with QT_SCALE_FACTOR=2");
    const QRect markerRect(QPoint(targetLeft(questionAt(0)), markerTop), artworkSize(Artwork::marker));
    QVERIFY(hasFinerDetail(shot, markerRect));
    const int arrowStart = graduationX(graduationCount - 1) + 1;
    QVERIFY(hasFinerDetail(shot, QRect(arrowStart, lineBox.top(), lineLeft + lineWidth - arrowStart, lineHeight)));
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"

#include "worksheetprint.h"

#include "appearance.h"
#include "qrcodepainting.h"
#include "qtext.h"

#include "assets/artwork.h"
#include "game/worksheet.h"
#include "model/geometry.h"

#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace {

constexpr qreal marginMillimetres = 15;
constexpr qreal titlePoints = 15;
constexpr qreal textPoints = 11;
// The band of the design a question's line takes: its labels, ticks, line and markers.
constexpr int bandLeft = 56;
constexpr int bandTop = 292;
constexpr int bandRight = lineLeft + lineWidth;
constexpr int bandBottom = 396;
constexpr int labelTop = 296;
constexpr int labelHeight = 23;
constexpr int labelPixels = 16;
constexpr int tickTop = 328;
constexpr QSizeF tickShown{4, 41};
constexpr int lineTop = 344;
constexpr int markerTop = 343;
// Room between two questions, in parts of a text line.
constexpr qreal questionGap = 0.8;
constexpr qreal qrMillimetres = 32;

class SheetPainter {
public:
    explicit SheetPainter(QPdfWriter& writer)
        : m_writer(writer)
        , m_painter(&writer)
        , m_area(QPointF(0, 0), QSizeF(m_painter.viewport().size()))
        , m_y(0)
    {
        m_text = designFont();
        m_text.setPointSizeF(textPoints);
        m_title = m_text;
        m_title.setBold(true);
        m_title.setPointSizeF(titlePoints);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    bool isActive() const { return m_painter.isActive(); }
    qreal millimetres(qreal mm) const { return mm * m_writer.resolution() / 25.4; }
    qreal lineHeight() const { return QFontMetricsF(m_text, &m_writer).height(); }
    qreal bandScale() const { return m_area.width() / (bandRight - bandLeft); }
    qreal questionHeight() const { return lineHeight() * (1 + questionGap) + (bandBottom - bandTop) * bandScale(); }

    void newPage()
    {
        m_writer.newPage();
        ++m_pages;
        m_y = 0;
    }

    // From the front of a new sheet of paper, when printed on both sides.
    void newSheetOfPaper()
    {
        newPage();
        if (m_pages % 2 == 0)
            newPage();
    }

    // The key has no fields to fill in.
    void heading(std::string_view title, const Worksheet& sheet, bool fields, const QString& link)
    {
        paragraph(qText(title), m_title);
        paragraph(qText(sheetHeading(sheet)), m_text);
        if (fields)
            paragraph(qText(sheetFields), m_text);
        if (!link.isEmpty())
            linkWithCode(link);
        m_y += lineHeight() * questionGap;
    }

    void question(int number, const SheetQuestion& q, bool key)
    {
        if (m_y + questionHeight() > m_area.height())
            newPage();
        const QString text = key ? qText(keyLine(number, q)) : QString::number(number) + QStringLiteral(". ") + qText(q.asked);
        paragraph(text, m_text);
        band(q, key);
        m_y += lineHeight() * questionGap;
    }

private:
    void paragraph(const QString& text, const QFont& font)
    {
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        const QRectF room(m_area.left(), m_y, m_area.width(), m_area.height() - m_y);
        const QRectF used = m_painter.boundingRect(room, Qt::TextWordWrap, text);
        m_painter.drawText(room, Qt::TextWordWrap, text);
        m_y += used.height();
    }

    void linkWithCode(const QString& link)
    {
        const qreal side = millimetres(qrMillimetres);
        paragraph(qText(sheetLinkCaption) + QLatin1Char(' ') + link, m_text);
        if (paintQrCode(m_painter, QRectF(QPointF(m_area.right() - side, m_y), QSizeF(side, side)), link))
            m_y += side;
    }

    // The question's line as the screen draws it, its design pixels scaled to the page's width.
    void band(const SheetQuestion& q, bool key)
    {
        m_painter.save();
        m_painter.translate(m_area.left(), m_y);
        m_painter.scale(bandScale(), bandScale());
        m_painter.translate(-bandLeft, -bandTop);
        const Question& question = q.question;
        paintAt(Artwork::line, QPointF(lineLeft, lineTop));
        QFont label = m_text;
        label.setPixelSize(labelPixels);
        m_painter.setFont(label);
        m_painter.setPen(Qt::black);
        for (int a = 1; a <= 4; ++a) {
            const int left = graduationLeft(a, question.shift);
            m_painter.save();
            m_painter.translate(left, tickTop);
            m_painter.scale(tickShown.width() / artworkSize(Artwork::tick).width(),
                            tickShown.height() / artworkSize(Artwork::tick).height());
            paintArtwork(m_painter, Artwork::tick);
            m_painter.restore();
            const QRectF box(left + tickShown.width() / 2 - majorStepPixels / 2.0, labelTop, majorStepPixels,
                             labelHeight);
            m_painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, qText(q.labels[static_cast<std::size_t>(a - 1)]));
        }
        if (!question.isPlacing())
            paintAt(Artwork::marker, QPointF(targetLeft(question), markerTop));
        if (key)
            paintAt(Artwork::correctionMarker, QPointF(targetLeft(question), markerTop));
        m_painter.restore();
        m_y += (bandBottom - bandTop) * bandScale();
    }

    void paintAt(Artwork artwork, QPointF at)
    {
        m_painter.save();
        m_painter.translate(at);
        paintArtwork(m_painter, artwork);
        m_painter.restore();
    }

    QPdfWriter& m_writer;
    QPainter m_painter;
    QRectF m_area;
    qreal m_y;
    int m_pages = 1;
    QFont m_text;
    QFont m_title;
};

} // namespace

bool writeWorksheet(const QString& fileName, const Worksheet& sheet, bool withKey, const QString& classLink)
{
    QPdfWriter writer(fileName);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
                          QPageLayout::Millimeter);
    writer.setTitle(qText(sheetTitle) + QStringLiteral(" — ") + qText(sheetHeading(sheet)));
    SheetPainter page(writer);
    if (!page.isActive())
        return false;
    page.heading(sheetTitle, sheet, true, classLink);
    for (std::size_t i = 0; i < sheet.questions.size(); ++i)
        page.question(static_cast<int>(i) + 1, sheet.questions[i], false);
    if (withKey) {
        page.newSheetOfPaper();
        page.heading(keyTitle, sheet, false, {});
        for (std::size_t i = 0; i < sheet.questions.size(); ++i)
            page.question(static_cast<int>(i) + 1, sheet.questions[i], true);
    }
    return true;
}

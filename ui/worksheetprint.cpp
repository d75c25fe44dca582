/*
 * Writes a series of questions as an A4 PDF, followed when asked by its answer key on a fresh
 * sheet of paper. SheetPainter keeps a position m_y, in device pixels from the top of the page;
 * headings, texts and number lines are drawn there and move it down. writeWorksheet sets the page
 * up before making the painter, then goes through the questions once for the pupil's pages and
 * once more for the key.
 */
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

class SheetPainter {
public:
    // The painter opens on the writer here and the area is read from its viewport, so m_painter
    // must stay declared before m_area.
    explicit SheetPainter(QPdfWriter& writer)
        : m_writer(writer)
        , m_painter(&writer)
        , m_area(QPointF(0, 0), QSizeF(m_painter.viewport().size()))
        , m_y(0)
    {
        m_text = designFont();
        m_text.setPointSizeF(sheetTextPoints);
        m_title = m_text;
        m_title.setBold(true);
        m_title.setPointSizeF(sheetTitlePoints);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    bool isActive() const { return m_painter.isActive(); }
    // With 25.4 millimetres to the inch, 50.8 mm at 1200 dots per inch make 2400 pixels.
    qreal millimetres(qreal mm) const { return mm * m_writer.resolution() / 25.4; }
    qreal lineHeight() const { return QFontMetricsF(m_text, &m_writer).height(); }
    qreal bandScale() const { return m_area.width() / sheetBand.width(); }
    qreal questionHeight() const { return lineHeight() * (1 + sheetQuestionGap) + sheetBand.height() * bandScale(); }

    void newPage()
    {
        m_writer.newPage();
        ++m_pages;
        m_y = 0;
    }

    // From the front of a new sheet of paper, when printed on both sides.
    void newSheetOfPaper()
    {
        // A series ending on page 1 goes to page 2, which is even and so a back, then on to page
        // 3; one ending on page 2 goes to page 3 directly.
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
        m_y += lineHeight() * sheetQuestionGap;
    }

    void question(int number, const SheetQuestion& q, bool key)
    {
        // A question that would cross the bottom edge starts a new page, so that its text and its
        // line stay together.
        if (m_y + questionHeight() > m_area.height())
            newPage();
        const QString text = key ? qText(keyLine(number, q)) : QString::number(number) + QStringLiteral(". ") + qText(q.asked);
        paragraph(text, m_text);
        band(q, key);
        m_y += lineHeight() * sheetQuestionGap;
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
        const qreal side = millimetres(sheetQrMillimetres);
        paragraph(qText(sheetLinkCaption) + QLatin1Char(' ') + link, m_text);
        // The code sits against the right margin, and the position moves down only if it was
        // drawn; otherwise the link stands as text alone.
        if (paintQrCode(m_painter, QRectF(QPointF(m_area.right() - side, m_y), QSizeF(side, side)), link))
            m_y += side;
    }

    // The question's line as the screen draws it, its design pixels scaled to the page's width.
    void band(const SheetQuestion& q, bool key)
    {
        m_painter.save();
        m_painter.translate(m_area.left(), m_y);
        m_painter.scale(bandScale(), bandScale());
        // Read the transforms from the last up: the band's top left corner goes to the origin, is
        // scaled, then lands at the left margin at height m_y. From here on, coordinates are
        // design pixels.
        m_painter.translate(-sheetBand.left, -sheetBand.top);
        const Question& question = q.question;
        paintAt(Artwork::line, QPointF(lineLeft, sheetBand.lineTop));
        QFont label = m_text;
        // A size in pixels scales with the band; one in points would follow the device's
        // resolution as well.
        label.setPixelSize(sheetBand.labelPixels);
        m_painter.setFont(label);
        m_painter.setPen(Qt::black);
        for (int a = 1; a <= 4; ++a) {
            const int left = graduationLeft(a, question.shift);
            m_painter.save();
            m_painter.translate(left, sheetBand.tickTop);
            m_painter.scale(qreal(sheetBand.tickWidth) / artworkSize(Artwork::tick).width(),
                            qreal(sheetBand.tickHeight) / artworkSize(Artwork::tick).height());
            paintArtwork(m_painter, Artwork::tick);
            m_painter.restore();
            // Centred on the tick: its left edge plus half its width, less half the box.
            const QRectF box(left + sheetBand.tickWidth / 2.0 - majorStepPixels / 2.0, sheetBand.labelTop, majorStepPixels,
                             sheetBand.labelHeight);
            m_painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, qText(q.labels[static_cast<std::size_t>(a - 1)]));
        }
        // A placing question asks where the point goes, so the pupil's page shows no marker for
        // it; the key adds the correction marker to both kinds.
        if (!question.isPlacing())
            paintAt(Artwork::marker, QPointF(targetLeft(question), sheetBand.markerTop));
        if (key)
            paintAt(Artwork::correctionMarker, QPointF(targetLeft(question), sheetBand.markerTop));
        m_painter.restore();
        m_y += sheetBand.height() * bandScale();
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
    writer.setPageMargins(QMarginsF(paperMarginMillimetres, paperMarginMillimetres, paperMarginMillimetres, paperMarginMillimetres),
                          QPageLayout::Millimeter);
    writer.setTitle(qText(sheetTitle) + QStringLiteral(" — ") + qText(sheetHeading(sheet)));
    // Made after the writer and so destroyed before it, the painter ends while its device still
    // exists.
    SheetPainter page(writer);
    // The painter does not start when the file cannot be opened for writing.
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

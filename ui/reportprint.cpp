/*
 * Lays the report out on one A4 page by running the same code more than once: first measuring, at
 * smaller and smaller text sizes, then painting at the size kept. Layout holds the current height
 * on the page, and paragraphs and table rows move it down as they are added. As measuring and
 * painting both go through layOut(), what is painted takes the height that was measured.
 */
#include "reportprint.h"

#include "appearance.h"
#include "qtext.h"

#include "game/reportlines.h"
#include "game/worksheet.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <array>
#include <algorithm>

namespace {

constexpr qreal titlePoints = 16;
constexpr qreal linePoints = 11;
constexpr qreal smallestLinePoints = 5;
constexpr qreal shrinkStep = 0.9;
// Space between two lines, in parts of a line's height.
constexpr qreal lineGap = 0.35;
// A cell's inner margin, in parts of a line's height.
constexpr qreal cellPadding = 0.25;
// The columns' shares of the page's width: number, what was asked, the answer, the result
// and why, the time.
constexpr std::array<qreal, reportColumns.size()> columnShares{0.05, 0.15, 0.25, 0.45, 0.10};
// In points; paintReport turns it into device pixels.
constexpr qreal ruleWidth = 0.5;

// Lays the page out from the top of the area at a text size; returns the height used,
// painting only when `paint` is set.
class Layout {
public:
    Layout(QPainter& painter, const QRectF& area, qreal points, bool paint)
        : m_painter(painter)
        , m_area(area)
        , m_y(area.top())
        , m_paint(paint)
    {
        m_text = designFont();
        m_text.setPointSizeF(points);
        m_bold = m_text;
        m_bold.setBold(true);
        m_title = m_bold;
        // The title keeps its ratio to the text: at 9.9 points of text it is 16 * 9.9 / 11 = 14.4
        // points.
        m_title.setPointSizeF(titlePoints * points / linePoints);
    }

    // The height moves on whether or not text is painted, which is what makes a measuring pass
    // possible.
    void paragraph(const QString& text, const QFont& font)
    {
        m_painter.setFont(font);
        const QRectF room(m_area.left(), m_y, m_area.width(), m_area.bottom() - m_y);
        const QRectF used = m_painter.boundingRect(room, Qt::TextWordWrap, text);
        if (m_paint)
            m_painter.drawText(room, Qt::TextWordWrap, text);
        m_y += used.height() + gap(font);
    }

    // A first loop measures the cells, since the tallest sets the height of the row; a second
    // draws the boxes once that height is known.
    void row(const std::array<QString, reportColumns.size()>& cells, const QFont& font)
    {
        m_painter.setFont(font);
        const qreal padding = QFontMetricsF(font, m_painter.device()).height() * cellPadding;
        std::array<QRectF, reportColumns.size()> boxes;
        qreal x = m_area.left();
        qreal height = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const qreal width = m_area.width() * columnShares[i];
            boxes[i] = QRectF(x, m_y, width, 0);
            // Its width is what wraps the text; its height is just room for the measure.
            const QRectF inner(x + padding, m_y + padding, width - 2 * padding, m_area.bottom());
            height = std::max(height, m_painter.boundingRect(inner, cells[i], wrapping()).height() + 2 * padding);
            x += width;
        }
        if (m_paint) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                boxes[i].setHeight(height);
                m_painter.drawRect(boxes[i]);
                m_painter.drawText(boxes[i].adjusted(padding, padding, -padding, -padding), cells[i], wrapping());
            }
        }
        // No gap is added, so that the next row's boxes start on this row's bottom rule.
        m_y += height;
    }

    void endTable() { m_y += gap(m_text); }

    qreal used() const { return m_y - m_area.top(); }
    const QFont& text() const { return m_text; }
    const QFont& bold() const { return m_bold; }
    const QFont& title() const { return m_title; }

private:
    // Between words, and within a word only when it is wider than its column.
    static QTextOption wrapping()
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return option;
    }

    // Measured against the painter's device, as a font's height in pixels depends on its
    // resolution.
    qreal gap(const QFont& font) const { return QFontMetricsF(font, m_painter.device()).height() * lineGap; }

    QPainter& m_painter;
    QRectF m_area;
    qreal m_y;
    bool m_paint;
    QFont m_text;
    QFont m_bold;
    QFont m_title;
};

// Returns the height taken, so that paintReport can compare it with the page; an empty note takes
// no space.
qreal layOut(QPainter& painter, const QRectF& area, qreal points, bool paint, const ReportPage& page)
{
    Layout layout(painter, area, points, paint);
    layout.paragraph(qText(reportTitle), layout.title());
    for (const std::string& line : page.heading)
        layout.paragraph(qText(line), layout.text());
    layout.paragraph(qText(reportNameLine), layout.text());
    std::array<QString, reportColumns.size()> cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = qText(reportColumns[i]);
    layout.row(cells, layout.bold());
    for (const ReportRow& row : page.rows) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = qText(row[i]);
        layout.row(cells, layout.text());
    }
    layout.endTable();
    if (!page.note.empty())
        layout.paragraph(qText(page.note), layout.text());
    return layout.used();
}

} // namespace

void paintReport(QPagedPaintDevice& device, const ReportPage& page)
{
    // Page size and margins come before the painter, whose viewport gives the area they leave.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(paperMarginMillimetres, paperMarginMillimetres, paperMarginMillimetres, paperMarginMillimetres),
                          QPageLayout::Millimeter);
    QPainter painter(&device);
    const QRectF area(QPointF(0, 0), QSizeF(painter.viewport().size()));
    qreal points = linePoints;
    // Tries 11, 9.9, 8.91 points and so on until the page fits or the size has dropped to 5 points
    // or less.
    while (points > smallestLinePoints && layOut(painter, area, points, false, page) > area.height())
        points *= shrinkStep;
    QPen rule(Qt::black);
    // A point is 1/72 inch: at 600 dots per inch the rule is 0.5 * 600 / 72, about 4.2 pixels
    // wide.
    rule.setWidthF(ruleWidth * painter.device()->logicalDpiX() / 72);
    painter.setPen(rule);
    layOut(painter, area, points, true, page);
}

/*
 * Builds the report window once, in its constructor, from a ReportPage and a result code, and
 * prints the same page on demand. The labels, table and QR code are stacked in one vertical
 * layout, in which the table takes the spare height. The dialog keeps its own ReportPage, so that
 * print() hands paintReport the data shown on screen.
 */
#include "reportdialog.h"

#include "qrcodepainting.h"
#include "qtext.h"
#include "reportprint.h"

#include "game/resultcode.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int textWidth = 760;
// The result's QR code on screen, in pixels: large enough for a phone's camera across a desk.
constexpr int codeSide = 200;

// Plain text keeps a "<" in a line from being read as markup; the minimum width gives the wrapping
// a line length to work from.
QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(textWidth);
    return label;
}

} // namespace

// page has been moved into m_page by the time the body runs, so the body reads the member. parent
// must not be null: its font and palette are read.
ReportDialog::ReportDialog(ReportPage page, const QString& resultCode, QWidget* parent)
    : QDialog(parent)
    , m_page(std::move(page))
{
    const QString title = qText(reportTitle);
    setWindowTitle(title);
    // A dialog is a window of its own: it takes the window's pupil-sized font and colours.
    setFont(parent->font());
    setPalette(parent->palette());
    auto* layout = new QVBoxLayout(this);
    QLabel* heading = wrappedLabel(title, this);
    // Taken after setFont(), so the bold heading keeps the parent's size.
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    for (const std::string& line : m_page.heading)
        layout->addWidget(wrappedLabel(qText(line), this));
    layout->addWidget(wrappedLabel(qText(reportNameLine), this));

    auto* table = new QTableWidget(static_cast<int>(m_page.rows.size()), static_cast<int>(reportColumns.size()), this);
    table->setObjectName(QStringLiteral("questions"));
    table->setAccessibleName(title);
    QStringList columns;
    for (std::string_view column : reportColumns)
        columns << qText(column);
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    table->setMinimumWidth(textWidth);
    for (std::size_t row = 0; row < m_page.rows.size(); ++row) {
        for (std::size_t column = 0; column < reportColumns.size(); ++column) {
            table->setItem(static_cast<int>(row), static_cast<int>(column),
                           new QTableWidgetItem(qText(m_page.rows[row][column])));
        }
    }
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Overrides, for the last column but one, the mode just set for all: it takes the width the
    // others leave. With five columns, 5 - 2 = 3 is the fourth.
    header->setSectionResizeMode(static_cast<int>(reportColumns.size()) - 2, QHeaderView::Stretch);
    table->resizeRowsToContents();
    layout->addWidget(table, 1);
    if (!m_page.note.empty())
        layout->addWidget(wrappedLabel(qText(m_page.note), this));
    if (!resultCode.isEmpty()) {
        // The pixmap starts with undefined pixels, which paintQrCode fills before drawing. When
        // the text fits no code, the picture and its caption are left out together.
        QPixmap picture(codeSide, codeSide);
        QPainter painter(&picture);
        if (paintQrCode(painter, QRectF(picture.rect()), resultCode)) {
            auto* code = new QLabel(this);
            code->setObjectName(QStringLiteral("resultat"));
            code->setPixmap(picture);
            code->setAccessibleName(qText(resultCodeCaption));
            layout->addWidget(code, 0, Qt::AlignHCenter);
            layout->addWidget(new QLabel(qText(resultCodeCaption), this), 0, Qt::AlignHCenter);
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(qText(reportPrint), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("imprimer"));
    QPushButton* close = buttons->addButton(qText(reportClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("fermer"));
    // Enter closes the window rather than opening the print dialog.
    close->setDefault(true);
    // An ActionRole button makes the box emit neither accepted nor rejected, so it needs a
    // connection of its own.
    connect(print, &QPushButton::clicked, this, &ReportDialog::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ReportDialog::print()
{
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The print dialog offers this name for a PDF: one a USB key takes, one per series.
    printer.setDocName(qText(m_page.fileName));
    // The dialog sets the chosen printer and options on this printer; cancelling it paints
    // nothing.
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        paintReport(printer, m_page);
}

#include "reportdialog.h"

#include "reportprint.h"

#include "game/reportlines.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int textWidth = 760;

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(textWidth);
    return label;
}

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

ReportDialog::ReportDialog(const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent)
    , m_lines(lines)
{
    const QString title = text(reportTitle);
    setWindowTitle(title);
    // A dialog is a window of its own: it takes the window's pupil-sized font and colours.
    setFont(parent->font());
    setPalette(parent->palette());
    auto* layout = new QVBoxLayout(this);
    QLabel* heading = wrappedLabel(title, this);
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    for (const std::string& line : m_lines)
        layout->addWidget(wrappedLabel(QString::fromStdString(line), this));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(text(reportPrint), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("imprimer"));
    QPushButton* close = buttons->addButton(text(reportClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("fermer"));
    close->setDefault(true);
    connect(print, &QPushButton::clicked, this, &ReportDialog::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ReportDialog::print()
{
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        paintReport(printer, m_lines);
}

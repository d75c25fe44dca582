#pragma once

#include "game/reportlines.h"

#include <QDialog>

// The last series' report on screen: its heading, the line for the pupil's name, its table
// (a table for screen readers too), the series' result as a QR code for the teacher's page,
// and "Imprimer" (the platform's print dialog, PDF among its printers, under a file name of
// the series') and "Fermer".
class ReportDialog : public QDialog {
    Q_OBJECT

public:
    // resultCode: the text of the QR code, or none.
    ReportDialog(ReportPage page, const QString& resultCode, QWidget* parent);

    const ReportPage& page() const { return m_page; }

private:
    void print();

    ReportPage m_page;
};

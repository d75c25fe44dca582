#pragma once

#include "game/reportlines.h"

#include <QDialog>

// The last series' report on screen: its heading, the line for the pupil's name, its table
// (a table for screen readers too) and "Imprimer" (the platform's print dialog, PDF among
// its printers, under a file name of the series') and "Fermer".
class ReportDialog : public QDialog {
    Q_OBJECT

public:
    ReportDialog(ReportPage page, QWidget* parent);

    const ReportPage& page() const { return m_page; }

private:
    void print();

    ReportPage m_page;
};

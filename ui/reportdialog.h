#pragma once

#include <QDialog>

#include <string>
#include <vector>

// The last series' report on screen, with "Imprimer" (the platform's print dialog, PDF
// among its printers) and "Fermer".
class ReportDialog : public QDialog {
    Q_OBJECT

public:
    ReportDialog(const std::vector<std::string>& lines, QWidget* parent);

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    void print();

    std::vector<std::string> m_lines;
};

#pragma once

#include <QString>

struct Worksheet;

// Writes the sheet as a PDF of A4 pages: a header with the fields to fill in, the series and
// the class link's QR code (when the school's address is known), then each question with
// its line drawn as the screen draws it, never split across pages; then, from a new sheet
// of paper (printed double-sided), the key with the right places marked in red. Everything
// is drawn as text and shapes. False when the file cannot be written.
bool writeWorksheet(const QString& fileName, const Worksheet& sheet, bool withKey, const QString& classLink);

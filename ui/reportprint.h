#pragma once

struct ReportPage;
class QPagedPaintDevice;

// Paints the report on one A4 page of the device (a printer, a PDF): its title and heading,
// the line for the pupil's name, the table ruled as on paper, the note; the text made
// smaller when it would not fit. Everything is drawn as text and lines.
void paintReport(QPagedPaintDevice& device, const ReportPage& page);

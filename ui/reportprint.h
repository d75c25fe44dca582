#pragma once

#include <string>
#include <vector>

class QPagedPaintDevice;

// Paints the report's title and lines on one page of the device (a printer, a PDF), the
// text made smaller when the lines would not fit.
void paintReport(QPagedPaintDevice& device, const std::vector<std::string>& lines);

#pragma once

#include "seriesreport.h"

#include <string>
#include <string_view>

// A series' result for the teacher without a learning platform: the text of the QR code the
// report shows, which the teacher's page reads from its camera into the class's table. Small,
// versioned, and made of the table's cells, so that the page only splits it:
// version|level|series code|score|ten cells, one a question|the ideas' numbers (Idea), a comma between.
inline constexpr std::string_view resultCodeVersion = "VGR1";
inline constexpr char resultCodeSeparator = '|';
inline constexpr char resultCodeIdeaSeparator = ',';
// The class's table downloaded for a spreadsheet.
inline constexpr std::string_view classTableFile = "resultats-virgolande.csv";

std::string resultCode(const SeriesReport& report);

// Beside the code in the report.
inline constexpr std::string_view resultCodeCaption = "Pour le relevé de l'enseignant";

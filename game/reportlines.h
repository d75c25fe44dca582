#pragma once

#include "seriesreport.h"

#include <string>
#include <string_view>
#include <vector>

// The report's title, on screen and on paper, and its window's two buttons.
inline constexpr std::string_view reportTitle = "VIRGOLANDE : le détail de la série";
inline constexpr std::string_view reportPrint = "Imprimer";
inline constexpr std::string_view reportClose = "Fermer";

// The report in plain French, one line each: the heading lines, then one per question.
std::vector<std::string> reportLines(const SeriesReport& report);

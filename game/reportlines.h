#pragma once

#include "seriesreport.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The report's title, on screen and on paper, and its window's two buttons.
inline constexpr std::string_view reportTitle = "VIRGOLANDE : le détail de la série";
inline constexpr std::string_view reportPrint = "Imprimer";
inline constexpr std::string_view reportClose = "Fermer";

// The report as a teacher files it: the heading lines, a line the pupil fills in by hand
// (nothing about a pupil is kept), then a table of one row per question answered.
inline constexpr std::string_view reportNameLine =
    "Nom\u00A0: ________________________________      Classe\u00A0: ______________";
inline constexpr std::array<std::string_view, 5> reportColumns{
    "N°", "Consigne", "Réponse de l'élève", "Juste ou faux, et pourquoi", "Temps"};
using ReportRow = std::array<std::string, reportColumns.size()>;

struct ReportPage {
    // The series' date and duration, its level, every setting, the score.
    std::vector<std::string> heading;
    std::vector<ReportRow> rows;
    // What a mark in the answers stands for, when one shows.
    std::string note;
    // The printed page's file name, reportFileName's.
    std::string fileName;

    friend bool operator==(const ReportPage&, const ReportPage&) = default;
};

ReportPage reportPage(const SeriesReport& report);

// A file name for the printed report that every school USB key and share takes (letters,
// digits, '-'), different for each series: "virgolande-serie-2026-12-16-20h45m03s".
std::string reportFileName(const SeriesReport& report);

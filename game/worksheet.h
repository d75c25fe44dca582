#pragma once

#include "settings.h"

#include "model/geometry.h"
#include "model/level.h"
#include "model/series.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A series on paper for the class: the ten questions a code gives at one level, as the
// game draws them on screen, with what each asks and its answer for the key.
struct SheetQuestion {
    Question question;
    std::array<std::string, 4> labels;  // the labelled ticks, left to right
    std::string asked;                  // the instruction under its number
    std::string answer;                 // the right abscissa, for the key
};

struct Worksheet {
    Level level = Level::none;
    std::string code;
    std::vector<SheetQuestion> questions;
    // The settings of the class link, as an address's query: the same series on screen.
    std::string query;
};

// The desktop's options for a sheet, written as the settings are: --fiche=FICHIER.pdf,
// --corrige=non to leave the key out, --adresse=URL for the class link.
inline constexpr std::string_view sheetOption = "fiche";
inline constexpr std::string_view keyOption = "corrige";
inline constexpr std::string_view addressOption = "adresse";
// Whether the key is printed, from --corrige's value; none for a value it does not take.
std::optional<bool> keyWanted(std::string_view value);
// The line refusing such a value.
std::string keyRefusal(std::string_view value);

// The sheet's texts.
inline constexpr std::string_view sheetTitle = "VIRGOLANDE : fiche d'exercices";
inline constexpr std::string_view keyTitle = "VIRGOLANDE : corrigé de la fiche";
inline constexpr std::string_view sheetFields =
    "Nom\u00A0: ______________________   Classe\u00A0: __________   Date\u00A0: __________";
inline constexpr std::string_view sheetLinkCaption = "La même série à l'écran\u00A0:";
inline constexpr std::string_view readingRoom = "L'abscisse du point A est\u00A0: ____________";

// The sheet on A4 paper, as every edition prints it.
inline constexpr double paperMarginMillimetres = 15;
inline constexpr double sheetTitlePoints = 15;
inline constexpr double sheetTextPoints = 11;
inline constexpr double sheetQrMillimetres = 32;
// Room between two questions, in parts of a text line.
inline constexpr double sheetQuestionGap = 0.8;

// The band of the screen's design a question's line takes on paper (its labels, ticks, line
// and markers), in design pixels, scaled to the page's width.
struct SheetBand {
    int left = 56;
    int top = 292;
    int right = lineLeft + lineWidth;
    int bottom = 396;
    int labelTop = 296;
    int labelHeight = 23;
    int labelPixels = 16;
    int tickTop = 328;
    int tickWidth = 4;
    int tickHeight = 41;
    int lineTop = 344;
    int markerTop = 343;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
};
inline constexpr SheetBand sheetBand;

// What a sheet needs, said on the teacher's page; the desktop adds its command's example.
inline constexpr std::string_view sheetNeeds = "Une fiche se fait pour un seul niveau et un code de série";
// --corrige's value, or the address's, that leaves the key out.
inline constexpr std::string_view withoutKey = "non";

// Either the sheet, or the French line saying what it needs: one level and a code.
struct ParsedWorksheet {
    Worksheet sheet;
    std::string error;
};
ParsedWorksheet makeWorksheet(const Settings& settings);

// "Série CM2B, niveau 2 : graduation en centièmes", at the head of each page.
std::string sheetHeading(const Worksheet& sheet);
// A question's line in the key: "1. Placer 4,83 : le point A est sur la croix rouge.", or
// "2. L'abscisse du point A est 5,77.".
std::string keyLine(int number, const SheetQuestion& question);

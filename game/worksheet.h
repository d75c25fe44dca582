#pragma once

#include "settings.h"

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

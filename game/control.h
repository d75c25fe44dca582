#pragma once

#include <cstdint>

// The window's controls, in creation (stacking) order; each enumerator is the control's name.
enum class Control : std::uint8_t {
    dg, g01, g02, g03, g04, welcome, pt, consigne, indic, absc,
    l01, l02, l03, l04, Label1, pt2, preciz, Label2, asklevel, level1,
    level2, level3, depart, potard, valid, ok, jarre, quit, rep, serie,
    numero, note, aide, ecrit, explication, detail, votre, erreurs, ecouter,
};

inline constexpr int controlCount = static_cast<int>(Control::ecouter) + 1;

// Colour of the precision disc preciz: the only record of whether point A stood on a
// graduation when it last moved.
enum class Indicator : std::uint8_t { red, green };

#pragma once

#include "model/level.h"
#include "model/series.h"

#include <array>
#include <cstdint>

// Wrong readings and the line that explains each, for the desktop's tests and the browser
// build's checks alike. `expected` counts minor steps of the level (47 at level 1 is 4,7).
struct ReadingCase {
    const char* name;
    const char* typed;
    std::uint32_t expected;
    Level level;
    const char* line;
};

inline constexpr std::array readingCases{
    ReadingCase{"point", "4.7", 47, Level::tenths,
                "C'est la bonne valeur, mais elle s'écrit autrement : un point au lieu de la virgule."},
    ReadingCase{"trailing zero", "13,170", 1317, Level::hundredths,
                "C'est la bonne valeur, mais elle s'écrit autrement : un zéro inutile à la fin."},
    ReadingCase{"trailing zeros", "4,700", 47, Level::tenths,
                "C'est la bonne valeur, mais elle s'écrit autrement : des zéros inutiles à la fin."},
    ReadingCase{"leading zero", "015,2", 152, Level::tenths,
                "C'est la bonne valeur, mais elle s'écrit autrement : un zéro inutile au début."},
    ReadingCase{"leading zeros before a zero", "00,7", 7, Level::tenths,
                "C'est la bonne valeur, mais elle s'écrit autrement : un zéro inutile au début."},
    ReadingCase{"zero missing before the comma", ",07", 7, Level::hundredths,
                "C'est la bonne valeur, mais elle s'écrit autrement : il manque le 0 avant la virgule."},
    ReadingCase{"space before", " 12,2", 122, Level::tenths,
                "C'est la bonne valeur, mais elle s'écrit autrement : un espace en trop au début."},
    ReadingCase{"spaces inside", "1 2,2 ", 122, Level::tenths,
                "C'est la bonne valeur, mais elle s'écrit autrement : des espaces en trop au milieu et à la fin."},
    ReadingCase{"several differences", "04.70 ", 47, Level::tenths,
                "C'est la bonne valeur, mais elle s'écrit autrement : un point au lieu de la virgule et "
                "2 autres différences."},
    ReadingCase{"too big by one graduation", "10,9", 108, Level::tenths,
                "Votre nombre est trop grand de 1 graduation."},
    ReadingCase{"too small by graduations", "4,83", 486, Level::hundredths,
                "Votre nombre est trop petit de 3 graduations."},
    ReadingCase{"too big by a major step", "12,047", 12037, Level::thousandths,
                "Votre nombre est trop grand de 10 graduations."},
    ReadingCase{"too small, written with a point", "4.6", 47, Level::tenths,
                "Votre nombre est trop petit de 1 graduation. Écriture\u00A0: un point au lieu de la virgule."},
    ReadingCase{"whole number", "5", 47, Level::tenths, "Votre nombre est trop grand de 3 graduations."},
    ReadingCase{"between two graduations", "4,75", 47, Level::tenths,
                "Votre nombre est trop grand, et il ne tombe pas sur une graduation de cette droite."},
    ReadingCase{"far too many digits", "99999999999", 47, Level::tenths,
                "Votre nombre est trop grand de 999\u00A0999\u00A0999\u00A0943 graduations."},
    ReadingCase{"decimals past any graduation", "4,7000000000001", 47, Level::tenths,
                "Votre nombre est trop grand, et il ne tombe pas sur une graduation de cette droite."},
    ReadingCase{"letters", "quatre", 47, Level::tenths,
                "Ce n'est pas un nombre décimal : écrivez-le avec des chiffres et une seule virgule."},
    ReadingCase{"two commas", "4,7,0", 47, Level::tenths,
                "Ce n'est pas un nombre décimal : écrivez-le avec des chiffres et une seule virgule."},
    ReadingCase{"a sign", "-4,7", 47, Level::tenths, "Sans le signe -, c'est la bonne valeur."},
    ReadingCase{"a comma alone", ",", 47, Level::tenths,
                "Ce n'est pas un nombre décimal : écrivez-le avec des chiffres et une seule virgule."},
    ReadingCase{"spaces only", "   ", 47, Level::tenths,
                "Ce n'est pas un nombre décimal : écrivez-le avec des chiffres et une seule virgule."},
    ReadingCase{"nothing", "", 47, Level::tenths,
                "Vous n'avez rien écrit : tapez l'abscisse de A avec des chiffres et une virgule."},
};

// Point A left on a graduation other than the target's (the disc green), by `offset` pixels
// from the target's marker place.
struct PlacingCase {
    const char* name;
    Question question;
    int offset;
    const char* line;
};

inline constexpr std::array placingCases{
    PlacingCase{"three to the left", {1, 0, 4, 43}, -60, "Votre point A est 3 graduations trop à gauche."},
    PlacingCase{"one to the right", {1, 2, 4, 43}, 20, "Votre point A est 1 graduation trop à droite."},
    PlacingCase{"one to the left, a pixel off", {1, 1, 30, 305}, -21, "Votre point A est 1 graduation trop à gauche."},
    PlacingCase{"ten to the right, a pixel off", {1, 4, 300, 2994}, 201, "Votre point A est 10 graduations trop à droite."},
    PlacingCase{"at the start of the line", {1, 0, 1, 11}, -60, "Votre point A est 3 graduations trop à gauche."},
};

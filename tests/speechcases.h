#pragma once

#include "game/numberwords.h"

#include <array>

// Texts as the game shows them and the words an engine is given, for the desktop's tests
// and the browser build's checks alike.
struct SpokenCase {
    const char* name;
    const char* shown;
    NumberReading reading;
    const char* spoken;
};

inline constexpr std::array spokenCases{
    SpokenCase{"the question's number", "Question 3 sur 10", NumberReading::units, "Question trois sur dix."},
    SpokenCase{"the instruction runs on into its abscissa",
               "Question 10 sur 10\nPlacez le point A de façon à ce que son abscisse soit :\n4,835", NumberReading::units,
               "Question dix sur dix. Placez le point A de façon à ce que son abscisse soit : quatre unités et huit cent "
               "trente-cinq millièmes."},
    SpokenCase{"the same read with virgule", "Placez le point A de façon à ce que son abscisse soit :\n4,835",
               NumberReading::comma,
               "Placez le point A de façon à ce que son abscisse soit : quatre virgule huit cent trente-cinq."},
    SpokenCase{"a question keeps its mark, no-break space or not",
               "Question 1 sur 10\nQuelle est l'abscisse du point A\u00A0?", NumberReading::units,
               "Question un sur dix. Quelle est l'abscisse du point A ?"},
    SpokenCase{"a number said in the middle of a line", "L'abscisse de A est : 0,05, pas 0,5.", NumberReading::units,
               "L'abscisse de A est : cinq centièmes, pas cinq dixièmes."},
    SpokenCase{"feminine before graduation, de elided", "Votre nombre est trop grand de 1 graduation.",
               NumberReading::units, "Votre nombre est trop grand d'une graduation."},
    SpokenCase{"feminine in the plural", "Votre nombre est trop petit de 21 graduations.", NumberReading::comma,
               "Votre nombre est trop petit de vingt et une graduations."},
    SpokenCase{"the placing's line", "Votre point A est 1 graduation trop à gauche.", NumberReading::units,
               "Votre point A est une graduation trop à gauche."},
    SpokenCase{"masculine otherwise", "chaque bonne réponse rapporte 1 point.", NumberReading::units,
               "chaque bonne réponse rapporte un point."},
    SpokenCase{"a mark between number and noun", "Niveau 1 : graduation en dixièmes", NumberReading::units,
               "Niveau un : graduation en dixièmes."},
    SpokenCase{"a digit in a sentence", "il manque le 0 avant la virgule.", NumberReading::units,
               "il manque le zéro avant la virgule."},
    SpokenCase{"the score beside the jar", "7 / 10", NumberReading::units, "sept sur dix."},
    SpokenCase{"lines become sentences",
               "C'est terminé, votre score est 7 sur 10\nC'est bien ! Avec encore un peu d'entraînement, ce sera "
               "parfait.",
               NumberReading::units,
               "C'est terminé, votre score est sept sur dix. C'est bien ! Avec encore un peu d'entraînement, ce sera "
               "parfait."},
    SpokenCase{"writings said as written, the right one as a number",
               "On écrit 4,7 et non 4.7, 4,70 ou 04,7 ; on écrit 0,3 et non ,3.", NumberReading::units,
               "On écrit quatre unités et sept dixièmes et non quatre point sept, quatre virgule sept zéro ou zéro "
               "quatre virgule sept ; on écrit trois dixièmes et non virgule trois."},
    SpokenCase{"the same with virgule", "On écrit 4,7 et non 4.7, 4,70 ou 04,7 ; on écrit 0,3 et non ,3.",
               NumberReading::comma,
               "On écrit quatre virgule sept et non quatre point sept, quatre virgule sept zéro ou zéro quatre "
               "virgule sept ; on écrit zéro virgule trois et non virgule trois."},
    SpokenCase{"an ellipsis ends the sentence", "Non, regardez...", NumberReading::units, "Non, regardez."},
    SpokenCase{"the ellipsis sign too", "Non, regardez…", NumberReading::units, "Non, regardez."},
    SpokenCase{"brackets become commas, a mark in them named",
               "Ne vous découragez pas : relisez l'aide (le bouton ?) et essayez une nouvelle série.",
               NumberReading::units,
               "Ne vous découragez pas : relisez l'aide, le bouton point d'interrogation, et essayez une nouvelle "
               "série."},
    SpokenCase{"a whole text in brackets", "(utilisez la barre de progression)", NumberReading::units,
               "utilisez la barre de progression."},
    SpokenCase{"quotes dropped", "Cliquez sur «\u00A0Valider\u00A0» puis sur \"OK\".", NumberReading::units,
               "Cliquez sur Valider puis sur OK."},
    SpokenCase{"a dash becomes a pause", "4,7 – et non 4,70", NumberReading::comma,
               "quatre virgule sept, et non quatre virgule sept zéro."},
    SpokenCase{"words an engine would spell", "Bienvenue dans VIRGOLANDE. Les touches CTRL flèches.",
               NumberReading::units, "Bienvenue dans Virgolande. Les touches contrôle flèches."},
    SpokenCase{"letters and digits spelled", "Série CM2B, touche F1", NumberReading::units,
               "Série C M deux B, touche F un."},
    SpokenCase{"other signs named", "3 + 4 = 7 et 50 %", NumberReading::units,
               "trois plus quatre égale sept et cinquante pour cent."},
    SpokenCase{"blank lines say nothing", "\nNon, regardez...\n\n", NumberReading::units, "Non, regardez."},
};

// What the pupil typed (`shown` here) and the correction's line that recalls it.
inline constexpr std::array typedCases{
    SpokenCase{"a number", "4,8", NumberReading::units, "Vous avez écrit : quatre unités et huit dixièmes."},
    SpokenCase{"a number read with virgule", "4,8", NumberReading::comma, "Vous avez écrit : quatre virgule huit."},
    SpokenCase{"a whole number", "5", NumberReading::units, "Vous avez écrit : cinq."},
    SpokenCase{"a zero at the end", "4,70", NumberReading::units, "Vous avez écrit : quatre virgule sept zéro."},
    SpokenCase{"a point", "4.7", NumberReading::units, "Vous avez écrit : quatre point sept."},
    SpokenCase{"the zero missing", ",07", NumberReading::units, "Vous avez écrit : virgule zéro sept."},
    SpokenCase{"a space before", " 12,2", NumberReading::units,
              "Vous avez écrit : espace douze unités et deux dixièmes."},
    SpokenCase{"a space inside", "1 2,2", NumberReading::comma, "Vous avez écrit : un espace deux virgule deux."},
    SpokenCase{"a word", "quatre", NumberReading::units, "Vous avez écrit : q u a t r e."},
    SpokenCase{"a sign", "-4,7", NumberReading::units, "Vous avez écrit : moins quatre unités et sept dixièmes."},
    SpokenCase{"a question mark", "4,70?", NumberReading::units,
              "Vous avez écrit : quatre virgule sept zéro point d'interrogation."},
    SpokenCase{"letters and digits", "4,7cm", NumberReading::comma, "Vous avez écrit : quatre virgule sept c m."},
    SpokenCase{"accented letters", "été", NumberReading::units, "Vous avez écrit : é t é."},
    SpokenCase{"nothing", "", NumberReading::units, "Vous avez écrit : rien."},
    SpokenCase{"too long: cut where the line is", "123456789012345678901234567", NumberReading::units,
              "Vous avez écrit : un deux trois quatre cinq six sept huit neuf zéro un deux trois quatre cinq six sept "
              "huit neuf zéro un deux trois quatre."},
    SpokenCase{"cut before a letter of two bytes", "aaaaaaaaaaaaaaaaaaaaaaaébc", NumberReading::units,
              "Vous avez écrit : a a a a a a a a a a a a a a a a a a a a a a a."},
};

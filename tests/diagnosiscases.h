#pragma once

#include "game/diagnosis.h"
#include "game/explanation.h"
#include "model/geometry.h"
#include "model/level.h"
#include "model/series.h"

#include <array>
#include <string>
#include <string_view>

// Wrong answers, the probable idea each shows and the line that explains it, for the
// desktop's tests and the browser build's checks alike. A reading's answer is the typed text;
// a placing's, the abscissa of the graduation A was left on. Questions are {placing, shift,
// first major, target}: {0, 0, 4, 52} reads 5,2 on a line labelled 4, 5, 6, 7.
struct DiagnosisCase {
    const char* name;
    Question question;
    Level level;
    const char* answer;
    IdeaSet ideas;
    const char* line;
};

namespace diagnosis_cases {
using enum Idea;
constexpr Level tenths = Level::tenths;
constexpr Level hundredths = Level::hundredths;
constexpr Level thousandths = Level::thousandths;
} // namespace diagnosis_cases

inline constexpr std::array diagnosisCases = [] {
    using namespace diagnosis_cases;
    return std::array{
        // The comma.
        DiagnosisCase{"comma left out", {0, 0, 4, 47}, tenths, "47", {comma},
                      "Sans virgule, 47 fait 47 unités. Ici il y a 4 unités et 7 dixièmes\u00A0: 4,7."},
        DiagnosisCase{"comma left out, a zero before", {0, 0, 4, 52}, tenths, "052", {comma},
                      "Sans virgule, 052 fait 52 unités. Ici il y a 5 unités et 2 dixièmes\u00A0: 5,2. "
                      "Écriture\u00A0: un zéro inutile au début."},
        DiagnosisCase{"comma left out at level 3", {0, 0, 1500, 15039}, thousandths, "15039", {comma},
                      "Sans virgule, 15039 fait 15\u00A0039 unités. Ici il y a 15 unités, "
                      "0 dixième, 3 centièmes et 9 millièmes\u00A0: 15,039."},
        DiagnosisCase{"a point for the comma", {0, 0, 4, 52}, tenths, "5.2", {comma},
                      "C'est la bonne valeur, mais elle s'écrit autrement : un point au lieu de la virgule."},
        DiagnosisCase{"a space for the comma", {0, 0, 5, 74}, tenths, "7 4", {comma},
                      "C'est la bonne valeur, mais elle s'écrit autrement : un espace au lieu de la virgule."},
        DiagnosisCase{"a point, and a labelled step counted as a graduation", {0, 0, 41, 413}, hundredths, "4.4",
                      {comma, wrongStep},
                      "Une graduation vaut 0,01, pas 0,1\u00A0: 3 graduations après 4,1, c'est 4,13. "
                      "Écriture\u00A0: un point au lieu de la virgule."},
        // A zero in the decimal part.
        DiagnosisCase{"zero left out", {0, 0, 40, 407}, hundredths, "4,7", {decimalZero},
                      "4,7, c'est 7 dixièmes\u00A0; 4,07, c'est 0 dixième et 7 centièmes."},
        DiagnosisCase{"zero added", {0, 0, 40, 407}, hundredths, "4,007", {decimalZero},
                      "4,007, c'est 7 millièmes\u00A0; 4,07, c'est 0 dixième et 7 centièmes."},
        DiagnosisCase{"zero added at level 1", {0, 0, 4, 57}, tenths, "5,07", {decimalZero},
                      "5,07, c'est 7 centièmes\u00A0; 5,7, c'est 7 dixièmes."},
        DiagnosisCase{"zero left out at level 3", {0, 2, 1500, 15017}, thousandths, "15,17", {decimalZero},
                      "15,17, c'est 1 dixième et 7 centièmes\u00A0; 15,017, c'est 0 dixième, 1 centième et "
                      "7 millièmes."},
        DiagnosisCase{"two zeros left out", {0, 0, 400, 4003}, thousandths, "4,3", {decimalZero},
                      "4,3, c'est 3 dixièmes\u00A0; 4,003, c'est 0 dixième, 0 centième et 3 millièmes."},
        DiagnosisCase{"zero left out, or graduations read as tenths", {0, 0, 40, 403}, hundredths, "4,3",
                      {decimalZero, wrongStep},
                      "Une graduation vaut 0,01, pas 0,1\u00A0: 3 graduations après 4, c'est 4,03 (0 dixième et "
                      "3 centièmes)."},
        DiagnosisCase{"zero added, or graduations read as hundredths", {0, 0, 4, 52}, tenths, "5,02",
                      {decimalZero, wrongStep},
                      "Une graduation vaut 0,1, pas 0,01\u00A0: 2 graduations après 5, c'est 5,2 (2 dixièmes)."},
        DiagnosisCase{"zero left out, a zero at the end", {0, 0, 40, 407}, hundredths, "4,70", {decimalZero},
                      "4,7, c'est 7 dixièmes\u00A0; 4,07, c'est 0 dixième et 7 centièmes. "
                      "Écriture\u00A0: un zéro inutile à la fin."},
        // The decimal part counted as a whole number.
        DiagnosisCase{"after 4,9 comes 4,10", {0, 0, 4, 52}, tenths, "4,12", {wholeNumberDecimals},
                      "Après 4,9 vient 5, pas 4,10\u00A0: 4 et 12 dixièmes, c'est 5,2."},
        DiagnosisCase{"after 4,99 comes 4,100", {0, 0, 48, 502}, hundredths, "4,102", {wholeNumberDecimals},
                      "Après 4,99 vient 5, pas 4,100\u00A0: 4 et 102 centièmes, c'est 5,02."},
        DiagnosisCase{"counted on from two units before", {0, 0, 3, 52}, tenths, "3,22", {wholeNumberDecimals},
                      "Après 3,9 vient 4, pas 3,10\u00A0: 3 et 22 dixièmes, c'est 5,2."},
        // A graduation taken as ten times, or a tenth of, its step.
        DiagnosisCase{"graduations read as units", {0, 0, 4, 52}, tenths, "7", {wrongStep},
                      "Une graduation vaut 0,1, pas 1\u00A0: 2 graduations après 5, c'est 5,2."},
        DiagnosisCase{"graduations read as tenths", {0, 0, 41, 413}, hundredths, "4,4", {wrongStep},
                      "Une graduation vaut 0,01, pas 0,1\u00A0: 3 graduations après 4,1, c'est 4,13."},
        DiagnosisCase{"graduations read as thousandths", {0, 0, 41, 413}, hundredths, "4,103", {wrongStep},
                      "Une graduation vaut 0,01, pas 0,001\u00A0: 3 graduations après 4,1, c'est 4,13."},
        DiagnosisCase{"graduations read as hundredths, before the first label", {0, 4, 1500, 14998}, thousandths,
                      "14,98", {wrongStep},
                      "Une graduation vaut 0,001, pas 0,01\u00A0: 2 graduations avant 15, c'est 14,998."},
        DiagnosisCase{"placed ten times as far", {1, 0, 41, 413}, hundredths, "4,4", {wrongStep},
                      "Une graduation vaut 0,01, pas 0,001\u00A0: 4,13 est 3 graduations après 4,1."},
        // The wrong side of the labelled tick.
        DiagnosisCase{"read on the wrong side", {0, 0, 4, 52}, tenths, "4,8", {mirror},
                      "A est après 5, pas avant\u00A0: 2 graduations après 5, c'est 5,2."},
        DiagnosisCase{"read on the wrong side at level 3", {0, 2, 1500, 15017}, thousandths, "15,023", {mirror},
                      "A est avant 15,02, pas après\u00A0: 3 graduations avant 15,02, c'est 15,017."},
        DiagnosisCase{"placed on the wrong side", {1, 0, 41, 413}, hundredths, "4,07", {mirror},
                      "4,13 est après 4,1, pas avant\u00A0: 3 graduations après 4,1."},
        DiagnosisCase{"halfway, the wrong side or the next label", {0, 0, 4, 55}, tenths, "4,5", {mirror, wrongLabel},
                      "Comptez depuis 5, vers la droite\u00A0: 5 graduations après 5, c'est 5,5."},
        DiagnosisCase{"placed halfway, the wrong side or the next label", {1, 0, 41, 415}, hundredths, "4,05",
                      {mirror, wrongLabel},
                      "Comptez depuis 4,1, vers la droite\u00A0: 4,15 est 5 graduations après 4,1."},
        // Counted from another labelled tick.
        DiagnosisCase{"read from the next label", {0, 0, 4, 52}, tenths, "6,2", {wrongLabel},
                      "Comptez depuis 5, pas depuis 6\u00A0: 2 graduations après 5, c'est 5,2."},
        DiagnosisCase{"read from the next label, before the first", {0, 4, 4, 37}, tenths, "4,7", {wrongLabel},
                      "Comptez depuis 4, pas depuis 5\u00A0: 3 graduations avant 4, c'est 3,7."},
        DiagnosisCase{"read two labels off", {0, 0, 41, 413}, hundredths, "4,33", {wrongLabel},
                      "Comptez depuis 4,1, pas depuis 4,3\u00A0: 3 graduations après 4,1, c'est 4,13."},
        DiagnosisCase{"placed from the next label", {1, 0, 41, 413}, hundredths, "4,23", {wrongLabel},
                      "Comptez depuis 4,1, pas depuis 4,2\u00A0: 4,13 est 3 graduations après 4,1."},
        // The marks counted instead of the gaps.
        DiagnosisCase{"read counting the label's mark", {0, 0, 4, 52}, tenths, "5,3", {marksNotGaps},
                      "Ne comptez pas le trait de 5\u00A0: 2 graduations après 5, c'est 5,2."},
        DiagnosisCase{"read counting the mark, before the first label", {0, 4, 4, 37}, tenths, "3,6", {marksNotGaps},
                      "Ne comptez pas le trait de 4\u00A0: 3 graduations avant 4, c'est 3,7."},
        DiagnosisCase{"placed counting the label's mark", {1, 0, 41, 413}, hundredths, "4,12", {marksNotGaps},
                      "Ne comptez pas le trait de 4,1\u00A0: 4,13 est 3 graduations après 4,1."},
        DiagnosisCase{"placed on the label, counting its mark", {1, 0, 41, 411}, hundredths, "4,1", {marksNotGaps},
                      "Ne comptez pas le trait de 4,1\u00A0: 4,11 est 1 graduation après 4,1."},
        DiagnosisCase{"a point, and the label's mark counted", {0, 0, 4, 47}, tenths, "4.6", {comma, marksNotGaps},
                      "Ne comptez pas le trait de 5\u00A0: 3 graduations avant 5, c'est 4,7. Écriture\u00A0: "
                      "un point au lieu de la virgule."},
        // No idea: the distance stays.
        DiagnosisCase{"one graduation off towards the label", {0, 0, 4, 52}, tenths, "5,1", {},
                      "Votre nombre est trop petit de 1 graduation."},
        DiagnosisCase{"four graduations off", {0, 0, 4, 52}, tenths, "5,6", {}, "Votre nombre est trop grand de 4 graduations."},
        DiagnosisCase{"two graduations off at level 3", {0, 2, 1500, 15017}, thousandths, "15,019", {},
                      "Votre nombre est trop grand de 2 graduations."},
        DiagnosisCase{"placed one too far from the label", {1, 0, 41, 413}, hundredths, "4,14", {},
                      "Votre point A est 1 graduation trop à droite."},
        DiagnosisCase{"placed far off", {1, 0, 4, 52}, tenths, "7,5", {}, "Votre point A est 23 graduations trop à droite."},
        // Writing only, or a number hardly typed.
        DiagnosisCase{"a space before", {0, 0, 4, 57}, tenths, " 5,7", {},
                      "C'est la bonne valeur, mais elle s'écrit autrement : un espace en trop au début."},
        DiagnosisCase{"a space after", {0, 0, 5, 68}, tenths, "6,8 ", {},
                      "C'est la bonne valeur, mais elle s'écrit autrement : un espace en trop à la fin."},
        DiagnosisCase{"a no-break space after", {0, 0, 5, 72}, tenths, "7,2\u00A0", {},
                      "C'est la bonne valeur, mais elle s'écrit autrement : un espace en trop à la fin."},
        DiagnosisCase{"a sign -", {0, 0, 6, 87}, tenths, "-8,7", {}, "Sans le signe -, c'est la bonne valeur."},
        DiagnosisCase{"a sign - and another value", {0, 0, 4, 47}, tenths, "-5", {},
                      "Sans le signe -, votre nombre est trop grand de 3 graduations."},
        DiagnosisCase{"a sign +", {0, 0, 4, 66}, tenths, "+6,6", {},
                      "C'est la bonne valeur, mais elle s'écrit autrement : un signe + en trop."},
        DiagnosisCase{"Arabic-Indic digits", {0, 0, 5, 72}, tenths, "\u0667\u066B\u0662", {},
                      "C'est la bonne valeur, mais elle s'écrit autrement : des chiffres d'une autre écriture."},
        DiagnosisCase{"Devanagari digits", {0, 0, 5, 72}, tenths, "\u096D,\u0968", {},
                      "C'est la bonne valeur, mais elle s'écrit autrement : des chiffres d'une autre écriture."},
        DiagnosisCase{"a whole number far off", {0, 0, 4, 52}, tenths, "123456789012", {},
                      "Votre nombre est trop grand de 1\u00A0234\u00A0567\u00A0890\u00A0068 graduations."},
        DiagnosisCase{"a whole number past counting", {0, 0, 4, 52}, tenths, "98765432109876543210", {},
                      "Votre nombre est trop grand de plus d'un million de milliards de graduations."},
        DiagnosisCase{"the zero before the comma, and one at the end", {0, 4, 1, 7}, tenths, ",70", {},
                      "C'est la bonne valeur, mais elle s'écrit autrement : le 0 oublié avant la virgule et un zéro "
                      "inutile à la fin."},
        DiagnosisCase{"four differences", {0, 0, 4, 47}, tenths, "04.70 ", {comma},
                      "C'est la bonne valeur, mais elle s'écrit autrement : un point au lieu de la virgule et "
                      "2 autres différences."},
        DiagnosisCase{"spaces at both ends", {0, 0, 4, 47}, tenths, " 4,7  ", {},
                      "C'est la bonne valeur, mais elle s'écrit autrement : des espaces en trop au début et à la fin."},
        DiagnosisCase{"between two graduations", {0, 0, 4, 47}, tenths, "4,75", {},
                      "Votre nombre est trop grand, et il ne tombe pas sur une graduation de cette droite."},
        DiagnosisCase{"no number", {0, 0, 4, 47}, tenths, "4,7 cm", {},
                      "Ce n'est pas un nombre décimal : écrivez-le avec des chiffres et une seule virgule."},
    };
}();

// The graduation of a placing's answer, "4,23", in minor steps of the level.
inline int placedSteps(std::string_view answer, Level level)
{
    int steps = 0;
    int places = decimals(level);
    bool comma = false;
    for (const char c : answer) {
        if (c == ',') {
            comma = true;
            continue;
        }
        steps = 10 * steps + (c - '0');
        places -= comma;
    }
    for (; places > 0; --places)
        steps *= 10;
    return steps;
}

// The line the correction shows under an answer: for a placing, A left on its graduation.
inline std::string explanationFor(const Question& q, Level level, std::string_view answer)
{
    if (!q.isPlacing())
        return explainReading(answer, q, level);
    return explainPlacing(targetLeft(q) + minorStepPixels * (placedSteps(answer, level) - q.target), q, level);
}

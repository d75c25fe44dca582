#include "aids.h"

#include "frenchtext.h"
#include "practice.h"

std::string questionCaption(int index, int of)
{
    return "Question " + std::to_string(index) + " sur " + std::to_string(of);
}

std::string scoreCaption(int score, int of)
{
    return std::to_string(score) + " / " + std::to_string(of);
}

std::string encouragement(const SeriesEnd& end)
{
    // The bands are those of a series of ten.
    const int score = end.score * questionsPerSeries / end.of;
    const QuestionKinds kinds = end.kinds;
    if (score >= 8) {
        const char* skill = kinds == QuestionKinds::reading ? "lire" : kinds == QuestionKinds::placing ? "placer" : "lire et placer";
        return std::string("Bravo ! Vous savez très bien ") + skill + " les nombres décimaux.";
    }
    if (score >= 5)
        return "C'est bien ! Avec encore un peu d'entraînement, ce sera parfait.";
    return "Ne vous découragez pas : relisez l'aide (le bouton ?) et essayez une nouvelle série.";
}

std::string finalMessage(const SeriesEnd& end, bool aids)
{
    std::string message = "C'est terminé, votre score est " + std::to_string(end.score) + " sur " + std::to_string(end.of);
    if (aids)
        message += "\n" + encouragement(end);
    if (aids && end.practiceOffered)
        message += "\nPour vous entraîner sur vos erreurs, choisissez " + quoted(practiceOffer) + ".";
    return message;
}

std::string helpMessage(bool readAloud)
{
    std::string help = "Placer A : faites glisser A, ou cliquez sur la droite, ou utilisez le curseur dessous. "
           "Au clavier, les flèches déplacent A d'un pixel, CTRL et les flèches jusqu'à la graduation "
           "suivante. Le disque est vert quand A est sur une graduation : vous pouvez valider.\n"
           "Écrire un nombre : une virgule, pas un point, et aucun zéro inutile au début ou à la fin. "
           "On écrit 4,7 et non 4.7, 4,70 ou 04,7 ; on écrit 0,3 et non ,3.\n"
           // Nine marks show on each side of the jar; the tenth point fills it to the rim.
           "Le bocal se remplit d'un trait à chaque bonne réponse\u00A0: neuf traits sur ses côtés, "
           "puis son bord pour la dixième.";
    if (readAloud)
        help += "\nÉcouter\u00A0: le haut-parleur, ou la touche L, lit à voix haute ce que montre la fenêtre.";
    return help;
}

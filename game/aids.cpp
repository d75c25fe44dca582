#include "aids.h"

std::string questionCaption(int index)
{
    return "Question " + std::to_string(index) + " sur " + std::to_string(questionsPerSeries);
}

std::string scoreCaption(int score)
{
    return std::to_string(score) + " / " + std::to_string(questionsPerSeries);
}

std::string encouragement(int score, QuestionKinds kinds)
{
    if (score >= 8) {
        const char* skill = kinds == QuestionKinds::reading ? "lire" : kinds == QuestionKinds::placing ? "placer" : "lire et placer";
        return std::string("Bravo ! Vous savez très bien ") + skill + " les nombres décimaux.";
    }
    if (score >= 5)
        return "C'est bien ! Avec encore un peu d'entraînement, ce sera parfait.";
    return "Ne vous découragez pas : relisez l'aide (le bouton ?) et essayez une nouvelle série.";
}

std::string finalMessage(int score, bool aids, QuestionKinds kinds)
{
    std::string message = "C'est terminé, votre score est " + std::to_string(score) + " sur 10";
    if (aids)
        message += "\n" + encouragement(score, kinds);
    return message;
}

std::string_view helpMessage()
{
    return "Placer A : faites glisser A, ou cliquez sur la droite, ou utilisez le curseur dessous. "
           "Au clavier, les flèches déplacent A d'un pixel, CTRL et les flèches jusqu'à la graduation "
           "suivante. Le disque est vert quand A est sur une graduation : vous pouvez valider.\n"
           "Écrire un nombre : une virgule, pas un point, et aucun zéro inutile au début ou à la fin. "
           "On écrit 4,7 et non 4.7, 4,70 ou 04,7 ; on écrit 0,3 et non ,3.\n"
           // Nine marks show on each side of the jar; the tenth point fills it to the rim.
           "Le bocal se remplit d'un trait à chaque bonne réponse\u00A0: neuf traits sur ses côtés, "
           "puis son bord pour la dixième.";
}

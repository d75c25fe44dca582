#include "aids.h"

#include "model/series.h"

std::string questionCaption(int index)
{
    return "Question " + std::to_string(index) + " sur " + std::to_string(questionsPerSeries);
}

std::string scoreCaption(int score)
{
    return std::to_string(score) + " / " + std::to_string(questionsPerSeries);
}

std::string encouragement(int score)
{
    if (score >= 8)
        return "Bravo ! Vous savez très bien lire et placer les nombres décimaux.";
    if (score >= 5)
        return "C'est bien ! Avec encore un peu d'entraînement, ce sera parfait.";
    return "Ne vous découragez pas : relisez l'aide (le bouton ?) et essayez une nouvelle série.";
}

std::string finalMessage(int score, bool aids)
{
    std::string message = "C'est terminé, votre score est " + std::to_string(score) + " sur 10";
    if (aids)
        message += "\n" + encouragement(score);
    return message;
}

std::string_view helpMessage()
{
    return "Placer le point A : faites glisser A avec la souris ou le doigt, ou cliquez sur la droite, "
           "ou utilisez le curseur sous la droite. Au clavier, les flèches déplacent A un peu, "
           "CTRL et les flèches le mènent à la graduation suivante. Quand le disque est vert, A est "
           "sur une graduation : vous pouvez valider.\n\n"
           "Écrire un nombre décimal : une virgule (pas un point) entre la partie entière et les "
           "décimales, sans zéro inutile au début ni à la fin. On écrit 4,7 et non 4.7, 4,70 ou 04,7 ; "
           "on écrit 0,3 et non ,3.\n\n"
           "Le bocal se remplit d'un trait à chaque bonne réponse : il a dix traits, un par question.";
}

#pragma once

#include "diagnosis.h"

#include <string>
#include <string_view>
#include <vector>

// What the teacher reads of a series' mistakes: each wrong answer's probable idea, and at
// the end the ideas to work on.

// The idea in a few words: "la partie décimale lue comme un nombre entier (après 4,9 vient 4,10)".
std::string_view ideaName(Idea idea);

// A wrong answer's probable idea, and how its writing differs besides: "idée probable :
// compté depuis une autre graduation marquée ; écriture : un zéro inutile à la fin".
// Empty when the answer shows neither (a right one, or a distance only).
std::string probableIdea(const Diagnosis& d);

// The heading of the ideas to work on, then each, the most frequent first: "la virgule
// oubliée ou remplacée (point, espace) : 3 réponses". None when no idea showed.
inline constexpr std::string_view ideasHeading = "Idées à travailler";
std::vector<std::string> ideasToWorkOn(const IdeaCounts& counts);

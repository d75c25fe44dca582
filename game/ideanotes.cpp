#include "ideanotes.h"

#include "explanation.h"
#include "frenchtext.h"

std::string_view ideaName(Idea idea)
{
    switch (idea) {
    case Idea::comma: return "la virgule oubliée ou remplacée (point, espace)";
    case Idea::decimalZero: return "un zéro oublié ou ajouté dans la partie décimale";
    case Idea::wholeNumberDecimals: return "la partie décimale lue comme un nombre entier (après 4,9 vient 4,10)";
    case Idea::wrongStep: return "la valeur d'une graduation, prise dix fois trop grande ou trop petite";
    case Idea::mirror: return "compté du mauvais côté d'une graduation marquée";
    case Idea::wrongLabel: return "compté depuis une autre graduation marquée";
    case Idea::marksNotGaps: return "compté les traits au lieu des intervalles";
    }
    return {};
}

std::string probableIdea(const Diagnosis& d)
{
    // The comma apart; two ideas of the value may fit the answer alike.
    std::string value;
    for (int i = 0; i < ideaCount; ++i) {
        const Idea idea = static_cast<Idea>(i);
        if (idea != Idea::comma && d.ideas.has(idea))
            value += (value.empty() ? "" : " ou ") + std::string(ideaName(idea));
    }
    std::string ideas = d.ideas.has(Idea::comma) ? std::string(ideaName(Idea::comma)) : "";
    if (!value.empty())
        ideas += (ideas.empty() ? "" : " et ") + value;
    std::vector<std::string> parts;
    if (!ideas.empty())
        parts.push_back(std::string("idée probable") + frenchColon + ideas);
    if (d.written) {
        // The comma's replacement is the idea named already.
        WrittenNumber number = *d.written;
        if (number.separator != WrittenNumber::Separator::none)
            number.separator = WrittenNumber::Separator::comma;
        const std::vector<std::string> items = writingDifferences(number);
        if (!items.empty())
            parts.push_back(std::string("écriture") + frenchColon + listed(items));
    }
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : frenchSemicolon) + part;
    return text;
}

std::vector<std::string> ideasToWorkOn(const IdeaCounts& counts)
{
    std::vector<std::string> lines;
    for (const Idea idea : counts.mostFrequentFirst())
        lines.push_back(std::string(ideaName(idea)) + frenchColon + counted(counts.of(idea), "réponse", "réponses"));
    return lines;
}

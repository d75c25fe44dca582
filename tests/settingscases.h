#pragma once

#include "game/settings.h"

#include <string>
#include <vector>

// Settings as a teacher writes them in an address's query, and what they give: the
// settings, or the exact French line (and then the defaults). Run by both editions.
struct SettingsCase {
    const char* name;
    std::string query;
    Settings expected;
    std::string error;
};

inline Settings withLevels(bool first, bool second, bool third)
{
    Settings settings;
    settings.levels = {first, second, third};
    return settings;
}

inline Settings withKinds(QuestionKinds kinds)
{
    Settings settings;
    settings.kinds = kinds;
    return settings;
}

inline Settings withCode(const char* code)
{
    Settings settings;
    settings.code = code;
    return settings;
}

inline Settings withoutQuit()
{
    Settings settings;
    settings.quitShown = false;
    return settings;
}

inline Settings withoutAids()
{
    Settings settings;
    settings.aids = false;
    return settings;
}

inline Settings withReadAloud(ReadAloud mode, bool aids = true)
{
    Settings settings;
    settings.readAloud = mode;
    settings.aids = aids;
    return settings;
}

inline Settings withNumberReading(NumberReading reading)
{
    Settings settings;
    settings.numberReading = reading;
    return settings;
}

inline const std::string refused = " n'est pas accepté";
inline const std::string levelValues =
    " ; valeurs possibles : 1, 2, 3 ou plusieurs séparés par des virgules (par exemple 1,3).";
inline const std::string codeValues = " ; valeurs possibles : un code de 1 à 12 lettres ou chiffres (par exemple CM2B).";
inline const std::string unknownTail = " : les réglages sont niveaux, questions, serie, quitter, aides, lecture et lecture-nombres.";

inline const std::vector<SettingsCase> settingsCases{
    {"nothing: the plain program", "", Settings{}, ""},
    {"a leading question mark", "?niveaux=2", withLevels(false, true, false), ""},
    {"one level", "niveaux=2", withLevels(false, true, false), ""},
    {"two levels", "niveaux=1,3", withLevels(true, false, true), ""},
    {"levels without commas, in any order", "niveaux=31", withLevels(true, false, true), ""},
    {"a setting given twice", "niveaux=1&niveaux=3", Settings{},
     "Réglage niveaux donné 2 fois («\u00A01\u00A0» puis «\u00A03\u00A0»)\u00A0: un seul suffit."},
    {"a bad value then a good one", "niveaux=4&questions=lire&niveaux=2", Settings{},
     "Réglage niveaux donné 2 fois («\u00A04\u00A0» puis «\u00A02\u00A0»)\u00A0: un seul suffit."},
    {"a setting given twice, once with its accent", "serie=A&s%C3%A9rie=B&serie=C", Settings{},
     "Réglage serie donné 3 fois («\u00A0A\u00A0», «\u00A0B\u00A0» puis «\u00A0C\u00A0»)\u00A0: un seul suffit."},
    {"placing only", "questions=placer", withKinds(QuestionKinds::placing), ""},
    {"reading only", "questions=lire", withKinds(QuestionKinds::reading), ""},
    {"both kinds named", "questions=melange", Settings{}, ""},
    {"a code, in capitals whatever typed", "serie=cm2b", withCode("CM2B"), ""},
    {"a code of twelve", "serie=ABCDEFGHIJ12", withCode("ABCDEFGHIJ12"), ""},
    {"a code written with %XX", "serie=CM%32B", withCode("CM2B"), ""},
    {"Quitter hidden", "quitter=non", withoutQuit(), ""},
    {"Quitter shown", "quitter=oui", Settings{}, ""},
    {"no aids", "aides=non", withoutAids(), ""},
    {"both kinds, with its accent", "questions=m%C3%A9lange", Settings{}, ""},
    {"read on demand", "lecture=bouton", withReadAloud(ReadAloud::button), ""},
    {"read as it appears", "lecture=auto", withReadAloud(ReadAloud::automatic), ""},
    {"never read", "lecture=non", withReadAloud(ReadAloud::off), ""},
    {"read without the aids", "aides=non&lecture=bouton", withReadAloud(ReadAloud::button, false), ""},
    {"numbers read in units", "lecture-nombres=unites", Settings{}, ""},
    {"units with their accent", "lecture-nombres=unit%C3%A9s", Settings{}, ""},
    {"a name with its accent", "s%C3%A9rie=cm2b", withCode("CM2B"), ""},
    {"every accent of a kind", "questions=m%C3%A8lange", Settings{}, ""},
    {"numbers read with virgule", "lecture-nombres=virgule", withNumberReading(NumberReading::comma), ""},
    {"level 4", "niveaux=4", Settings{}, "Réglage niveaux : « 4 »" + refused + levelValues},
    {"level 0 among good ones", "niveaux=1,0", Settings{}, "Réglage niveaux : « 1,0 »" + refused + levelValues},
    {"no level", "niveaux=", Settings{}, "Réglage niveaux : valeur vide" + levelValues},
    {"only a comma", "niveaux=,", Settings{}, "Réglage niveaux : « , »" + refused + levelValues},
    {"a kind in capitals", "questions=Placer", Settings{},
     "Réglage questions : « Placer » n'est pas accepté ; valeurs possibles : melange, placer ou lire."},
    {"an empty code", "serie=", Settings{}, "Réglage serie : valeur vide" + codeValues},
    {"a code of thirteen", "serie=ABCDEFGHIJ123", Settings{}, "Réglage serie : « ABCDEFGHIJ123 »" + refused + codeValues},
    {"a code with a space", "serie=CM+2", Settings{}, "Réglage serie : « CM 2 »" + refused + codeValues},
    {"a code with an accent", "serie=%C3%A9t%C3%A9", Settings{}, "Réglage serie : « été »" + refused + codeValues},
    {"quitter neither yes nor no", "quitter=1", Settings{},
     "Réglage quitter : « 1 » n'est pas accepté ; valeurs possibles : oui ou non."},
    {"aides neither yes nor no", "aides=peut-etre", Settings{},
     "Réglage aides : « peut-etre » n'est pas accepté ; valeurs possibles : oui ou non."},
    {"lecture in capitals", "lecture=Auto", Settings{},
     "Réglage lecture : « Auto » n'est pas accepté ; valeurs possibles : bouton, auto ou non."},
    {"lecture empty", "lecture=", Settings{}, "Réglage lecture : valeur vide ; valeurs possibles : bouton, auto ou non."},
    {"numbers read another way", "lecture-nombres=chiffres", Settings{},
     "Réglage lecture-nombres : « chiffres » n'est pas accepté ; valeurs possibles : unites ou virgule."},
    {"an unknown name", "couleur=rouge", Settings{}, "Réglage inconnu « couleur »" + unknownTail},
    {"a name without a value", "niveaux", Settings{}, "Réglage niveaux : valeur vide" + levelValues},
    {"a bad one after good ones: the defaults", "niveaux=2&questions=lire&level=2", Settings{},
     "Réglage inconnu « level »" + unknownTail},
    {"every slip named, in order", "niveaux=4&questions=lre&couleur=rouge&serie=", Settings{},
     "4 réglages refusés\u00A0: niveaux «\u00A04\u00A0», questions «\u00A0lre\u00A0», «\u00A0couleur\u00A0» inconnu "
     "et serie vide."},
    // The line stays in its place on the screen: the values left out, then names counted.
    {"nine slips: every setting named, without its value",
     "niveaux=5&questions=tout&aides=peut-etre&quitter=jamais&lecture=fort&lecture-nombres=chiffres&serie=$$$"
     "&couleur=rouge&taille=grande", Settings{},
     "9 réglages refusés\u00A0: niveaux, questions, aides, quitter, lecture, lecture-nombres, serie, "
     "«\u00A0couleur\u00A0» et «\u00A0taille\u00A0»."},
    {"nine unknown names: the first named, the others counted",
     "couleur1=1&couleur2=1&couleur3=1&couleur4=1&couleur5=1&couleur6=1&couleur7=1&couleur8=1&couleur9=1",
     Settings{},
     "9 réglages refusés\u00A0: «\u00A0couleur1\u00A0», «\u00A0couleur2\u00A0», «\u00A0couleur3\u00A0», "
     "«\u00A0couleur4\u00A0», «\u00A0couleur5\u00A0», «\u00A0couleur6\u00A0» et 3 autres."},
    {"a pasted page cut in the line", "serie=" + std::string(5000, 'W'), Settings{},
     "Réglage serie : « " + std::string(longestQuoted, 'W') + "… »" + refused + codeValues},
    {"a long name cut in the line", std::string(300, 'x') + "=1", Settings{},
     "Réglage inconnu « " + std::string(longestQuoted, 'x') + "… »" + unknownTail},
    {"a long accented value cut between letters", "questions=" + [] {
         std::string e;
         for (int i = 0; i < 30; ++i)
             e += "%C3%A9";
         return e;
     }(), Settings{}, [] {
         std::string e;
         for (std::size_t i = 0; i < longestQuoted; ++i)
             e += "é";
         return "Réglage questions : « " + e + "… » n'est pas accepté ; valeurs possibles : melange, placer ou lire.";
     }()},
};

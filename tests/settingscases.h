#pragma once

#include "game/settings.h"

#include <string>
#include <vector>

// Settings as a teacher writes them in an address's query, and what they give: the
// settings, or the exact French line (and then the defaults). Run by both editions.
struct SettingsCase {
    const char* name;
    const char* query;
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
    {"the last of a setting wins", "niveaux=1&niveaux=3", withLevels(false, false, true), ""},
    {"a bad value overridden by a good one", "niveaux=4&niveaux=2", withLevels(false, true, false), ""},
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
};

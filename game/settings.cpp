#include "settings.h"

#include <algorithm>
#include <array>

namespace {

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool applyLevels(Settings& settings, std::string_view value)
{
    std::array<bool, 3> levels{};
    bool any = false;
    for (char c : value) {
        if (c == ',')
            continue;
        if (c < '1' || c > '3')
            return false;
        levels[static_cast<std::size_t>(c - '1')] = true;
        any = true;
    }
    if (!any)
        return false;
    settings.levels = levels;
    return true;
}

// In the order of QuestionKinds.
constexpr std::array<SettingChoice, 3> kindChoices{{
    {"melange", "des deux sortes, mélangées"},
    {"placer", "à placer seulement"},
    {"lire", "à lire seulement"},
}};

bool applyKinds(Settings& settings, std::string_view value)
{
    const auto found = std::find_if(kindChoices.begin(), kindChoices.end(),
                                    [&](const SettingChoice& choice) { return choice.value == value; });
    if (found == kindChoices.end())
        return false;
    settings.kinds = static_cast<QuestionKinds>(found - kindChoices.begin());
    return true;
}

// Read aloud or copied from the board, a code is the same in either case.
bool applyCode(Settings& settings, std::string_view value)
{
    if (value.empty() || value.size() > longestCode || !std::all_of(value.begin(), value.end(), isAsciiAlnum))
        return false;
    settings.code.clear();
    std::transform(value.begin(), value.end(), std::back_inserter(settings.code), asciiUpper);
    return true;
}

bool applyYesNo(bool& flag, std::string_view value)
{
    if (value != "oui" && value != "non")
        return false;
    flag = value == "oui";
    return true;
}

constexpr std::array<SettingChoice, 3> levelChoices{{
    {"1", levelInfos[0].caption},
    {"2", levelInfos[1].caption},
    {"3", levelInfos[2].caption},
}};
constexpr std::array<SettingChoice, 2> quitChoices{{{"oui", "montré"}, {"non", "caché"}}};
constexpr std::array<SettingChoice, 2> aidsChoices{{{"oui", "oui"}, {"non", "non"}}};

constexpr std::array<SettingInfo, 5> infos{{
    {levelsSetting, "Niveaux proposés à l'élève", "1, 2, 3 ou plusieurs séparés par des virgules (par exemple 1,3)",
     "1,2,3", levelChoices, true, applyLevels},
    {"questions", "Questions posées", "melange, placer ou lire", "melange", kindChoices, false, applyKinds},
    {"serie", "Code de série : la même série de dix questions pour toute la classe",
     "un code de 1 à 12 lettres ou chiffres (par exemple CM2B)", "aucun, une série nouvelle à chaque fois", {},
     false, applyCode},
    {quitSetting, "Bouton « Quitter » (caché pour un tableau blanc ou un poste en libre service)", "oui ou non", "oui",
     quitChoices, false, [](Settings& settings, std::string_view value) { return applyYesNo(settings.quitShown, value); }},
    {"aides", "Aides à l'apprentissage", "oui ou non", "oui", aidsChoices, false,
     [](Settings& settings, std::string_view value) { return applyYesNo(settings.aids, value); }},
}};

std::string namesList()
{
    std::string list;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (i > 0)
            list += i + 1 == infos.size() ? " et " : ", ";
        list += infos[i].name;
    }
    return list;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string decoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

Level Settings::onlyLevel() const
{
    if (std::count(levels.begin(), levels.end(), true) != 1)
        return Level::none;
    const auto offered = std::find(levels.begin(), levels.end(), true) - levels.begin();
    return static_cast<Level>(offered + 1);
}

std::span<const SettingInfo> settingInfos()
{
    return infos;
}

ParsedSettings parseSettings(const SettingPairs& pairs)
{
    ParsedSettings parsed;
    for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
        const std::string& name = pair->first;
        const std::string& value = pair->second;
        // Only the last value of a setting counts: a bad one overridden is never read.
        if (std::any_of(pair + 1, pairs.end(), [&](const auto& later) { return later.first == name; }))
            continue;
        const auto info = std::find_if(infos.begin(), infos.end(), [&](const SettingInfo& i) { return i.name == name; });
        std::string error;
        if (info == infos.end())
            error = "Réglage inconnu « " + name + " » : les réglages sont " + namesList() + ".";
        else if (!info->apply(parsed.settings, value))
            error = "Réglage " + name + " : " + (value.empty() ? "valeur vide" : "« " + value + " » n'est pas accepté")
                    + " ; valeurs possibles : " + std::string(info->values) + ".";
        if (!error.empty())
            return {Settings{}, error};
    }
    return parsed;
}

SettingPairs queryPairs(std::string_view query)
{
    SettingPairs pairs;
    if (query.starts_with('?'))
        query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view item = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (item.empty())
            continue;
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            pairs.emplace_back(decoded(item), std::string());
        else
            pairs.emplace_back(decoded(item.substr(0, equals)), decoded(item.substr(equals + 1)));
    }
    return pairs;
}

std::uint32_t seriesSeed(std::string_view code)
{
    std::uint32_t hash = 2166136261u;
    for (char c : code) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string choicesLine(const SettingInfo& info)
{
    return std::string(info.caption) + " : " + std::string(info.values) + ".";
}

std::string codeCaption(const Settings& settings)
{
    return settings.code.empty() ? std::string() : "Série " + settings.code;
}

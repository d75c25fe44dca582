#include "settings.h"

#include <algorithm>
#include <array>
#include <iterator>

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

// Teachers type the values without accents; typed with them, they are the same values.
std::string withoutAccents(std::string_view value)
{
    static constexpr std::array<std::pair<std::string_view, char>, 13> accented{{
        {"à", 'a'}, {"â", 'a'}, {"ç", 'c'}, {"é", 'e'}, {"è", 'e'}, {"ê", 'e'}, {"ë", 'e'},
        {"î", 'i'}, {"ï", 'i'}, {"ô", 'o'}, {"ù", 'u'}, {"û", 'u'}, {"ü", 'u'},
    }};
    std::string plain;
    while (!value.empty()) {
        const auto found = std::find_if(accented.begin(), accented.end(),
                                        [&](const auto& letter) { return value.starts_with(letter.first); });
        plain += found == accented.end() ? value[0] : found->second;
        value.remove_prefix(found == accented.end() ? 1 : found->first.size());
    }
    return plain;
}

// The choices are listed in the order of the setting's enumeration.
template <typename Choice, typename Field = Choice>
bool applyChoice(std::span<const SettingChoice> choices, std::string_view value, Field& field)
{
    const std::string plain = withoutAccents(value);
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [&](const SettingChoice& choice) { return choice.value == plain; });
    if (found == choices.end())
        return false;
    field = static_cast<Choice>(found - choices.begin());
    return true;
}

constexpr std::array<SettingChoice, 3> kindChoices{{
    {"melange", "des deux sortes, mélangées"},
    {"placer", "à placer seulement"},
    {"lire", "à lire seulement"},
}};

constexpr std::array<SettingChoice, 3> readAloudChoices{{
    {"bouton", "sur demande\u00A0: le bouton «\u00A0Écouter\u00A0» et la touche L (par défaut avec les aides)"},
    {"auto", "chaque question et chaque correction, dès qu'elles s'affichent"},
    {"non", "jamais (par défaut sans les aides)"},
}};

constexpr std::array<SettingChoice, 2> numberReadingChoices{{
    {"unites", "comme en classe\u00A0: 4,835 se dit «\u00A0quatre unités et huit cent trente-cinq millièmes\u00A0»"},
    {"virgule", "avec le mot virgule\u00A0: 4,835 se dit «\u00A0quatre virgule huit cent trente-cinq\u00A0»"},
}};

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

constexpr std::array<SettingInfo, 7> infos{{
    {levelsSetting, "Niveaux proposés à l'élève", "1, 2, 3 ou plusieurs séparés par des virgules (par exemple 1,3)",
     "1,2,3", levelChoices, true, applyLevels},
    {"questions", "Questions posées", "melange, placer ou lire", "melange", kindChoices, false,
     [](Settings& settings, std::string_view value) { return applyChoice<QuestionKinds>(kindChoices, value, settings.kinds); }},
    {"serie", "Code de série : la même série de dix questions pour toute la classe",
     "un code de 1 à 12 lettres ou chiffres (par exemple CM2B)", "aucun, une série nouvelle à chaque fois", {},
     false, applyCode},
    {quitSetting, "Bouton « Quitter » (caché pour un tableau blanc ou un poste en libre service)", "oui ou non", "oui",
     quitChoices, false, [](Settings& settings, std::string_view value) { return applyYesNo(settings.quitShown, value); }},
    {"aides", "Aides à l'apprentissage", "oui ou non", "oui", aidsChoices, false,
     [](Settings& settings, std::string_view value) { return applyYesNo(settings.aids, value); }},
    {"lecture", "Lecture à voix haute des textes, des nombres et des corrections", "bouton, auto ou non",
     "bouton avec les aides, non sans les aides", readAloudChoices, false,
     [](Settings& settings, std::string_view value) {
         return applyChoice<ReadAloud>(readAloudChoices, value, settings.readAloud);
     }},
    {"lecture-nombres", "Lecture à voix haute des nombres décimaux", "unites ou virgule", "unites",
     numberReadingChoices, false, [](Settings& settings, std::string_view value) {
         return applyChoice<NumberReading>(numberReadingChoices, value, settings.numberReading);
     }},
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

// A name or a value as a refusal quotes it: whole if short, else its beginning and "…",
// cut between two characters.
std::string quoted(std::string_view text, std::string_view space = "\u00A0")
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && characters++ == longestQuoted)
            return "«" + std::string(space) + std::string(text.substr(0, i)) + "…" + std::string(space) + "»";
    }
    return "«" + std::string(space) + std::string(text) + std::string(space) + "»";
}

// One slip: its full line, the few words naming it among several, and fewer still (the
// setting's name) where those would not fit.
struct Refusal {
    std::string line;
    std::string brief;
    std::string name;
};

// What a teacher typed: a setting and its value, or a word that is none.
struct Word {
    std::string name;
    std::string value;
    bool stray;
};

std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// "3 réglages refusés : a, b et c.", the first `named` of `parts` named and the others counted.
std::string refusalsLine(const std::vector<std::string>& parts, std::size_t named)
{
    std::string line = std::to_string(parts.size()) + " réglages refusés\u00A0: ";
    for (std::size_t i = 0; i < named; ++i)
        line += (i == 0 ? "" : i + 1 == parts.size() ? " et " : ", ") + parts[i];
    const std::size_t others = parts.size() - named;
    if (others > 0)
        line += " et " + std::to_string(others) + (others == 1 ? " autre" : " autres");
    return line + ".";
}

// Every slip with its value where the line holds them; else every setting's name; else as
// many names as it holds, and how many more.
std::string refusalsSummary(const std::vector<Refusal>& refusals)
{
    std::vector<std::string> briefs;
    std::vector<std::string> names;
    for (const Refusal& refusal : refusals) {
        briefs.push_back(refusal.brief);
        names.push_back(refusal.name);
    }
    if (const std::string line = refusalsLine(briefs, briefs.size()); characterCount(line) <= longestRefusalsLine)
        return line;
    for (std::size_t named = names.size(); named > 1; --named) {
        if (const std::string line = refusalsLine(names, named); characterCount(line) <= longestRefusalsLine)
            return line;
    }
    return refusalsLine(names, 1);
}

ParsedSettings withRefusals(const Settings& settings, const std::vector<Refusal>& refusals)
{
    if (refusals.empty())
        return {settings, std::string(), {}};
    ParsedSettings parsed{settings, refusals.front().line, {}};
    for (const Refusal& refusal : refusals)
        parsed.lines.push_back(refusal.line);
    if (refusals.size() > 1)
        parsed.error = refusalsSummary(refusals);
    return parsed;
}

Refusal refusal(const std::vector<Word>& words, std::size_t index, Settings& settings)
{
    const Word& word = words[index];
    if (word.stray)
        return {"Mot " + quoted(word.value) + " inattendu\u00A0: un réglage s'écrit " + std::string(optionPrefix)
                    + "nom" + std::string(optionSeparator) + "valeur, par exemple " + std::string(optionPrefix)
                    + std::string(levelsSetting) + std::string(optionSeparator) + "2.",
                quoted(word.value) + " de trop", quoted(word.value)};
    const std::string name = withoutAccents(word.name);
    const auto info = std::find_if(infos.begin(), infos.end(), [&](const SettingInfo& i) { return i.name == name; });
    if (info == infos.end())
        return {"Réglage inconnu " + quoted(word.name, " ") + " : les réglages sont " + namesList() + ".",
                quoted(word.name) + " inconnu", quoted(word.name)};
    std::vector<std::string> values;
    for (const Word& other : words) {
        if (!other.stray && withoutAccents(other.name) == name)
            values.push_back(quoted(other.value));
    }
    if (values.size() > 1) {
        std::string all;
        for (std::size_t i = 0; i < values.size(); ++i)
            all += (i == 0 ? "" : i + 1 == values.size() ? " puis " : ", ") + values[i];
        const std::string times = " donné " + std::to_string(values.size()) + " fois";
        return {"Réglage " + name + times + " (" + all + ")\u00A0: un seul suffit.", name + times, name};
    }
    if (info->apply(settings, word.value))
        return {};
    const std::string what = word.value.empty() ? "valeur vide" : quoted(word.value, " ") + " n'est pas accepté";
    return {"Réglage " + name + " : " + what + " ; valeurs possibles : " + std::string(info->values) + ".",
            name + (word.value.empty() ? " vide" : " " + quoted(word.value)), name};
}

// Every slip of the words, the settings they give applied over `settings` as they come.
std::vector<Refusal> refusalsOf(const std::vector<Word>& words, Settings& settings)
{
    std::vector<Refusal> refusals;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A setting given twice is said once, where it first appears.
        const auto same = [&](const Word& other) {
            return !other.stray && withoutAccents(other.name) == withoutAccents(words[i].name);
        };
        if (!words[i].stray && std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(i), same))
            continue;
        Refusal slip = refusal(words, i, settings);
        if (!slip.line.empty())
            refusals.push_back(std::move(slip));
    }
    return refusals;
}

ParsedSettings parsedWords(const std::vector<Word>& words, const Settings& base)
{
    Settings settings = base;
    const std::vector<Refusal> refusals = refusalsOf(words, settings);
    return withRefusals(refusals.empty() ? settings : base, refusals);
}

} // namespace

Level Settings::onlyLevel() const
{
    if (std::count(levels.begin(), levels.end(), true) != 1)
        return Level::none;
    const auto offered = std::find(levels.begin(), levels.end(), true) - levels.begin();
    return static_cast<Level>(offered + 1);
}

ReadAloud Settings::readAloudMode() const
{
    return readAloud.value_or(aids ? ReadAloud::button : ReadAloud::off);
}

std::span<const SettingInfo> settingInfos()
{
    return infos;
}

ParsedSettings parseSettings(const SettingPairs& pairs, const Settings& base)
{
    std::vector<Word> words;
    for (const auto& [name, value] : pairs)
        words.push_back({name, value, false});
    return parsedWords(words, base);
}

ParsedSettings parseEachSetting(const SettingPairs& pairs)
{
    Settings settings;
    std::vector<Refusal> refusals;
    for (const auto& [name, value] : pairs) {
        Settings tried = settings;
        std::vector<Refusal> slips = refusalsOf({{name, value, false}}, tried);
        if (slips.empty())
            settings = tried;
        std::move(slips.begin(), slips.end(), std::back_inserter(refusals));
    }
    return withRefusals(settings, refusals);
}

ParsedSettings parseCommandLine(const std::vector<std::string>& arguments, const Settings& base)
{
    std::vector<Word> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        if (!option.starts_with('-') || option.find_first_not_of('-') == std::string_view::npos) {
            words.push_back({std::string(), arguments[i], true});
            continue;
        }
        // One dash or two: the same setting.
        option.remove_prefix(option.starts_with(optionPrefix) ? optionPrefix.size() : 1);
        const std::size_t separator = option.find(optionSeparator);
        if (separator != std::string_view::npos) {
            words.push_back({std::string(option.substr(0, separator)),
                             std::string(option.substr(separator + optionSeparator.size())), false});
        } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with('-')) {
            // A space typed for the "=".
            words.push_back({std::string(option), arguments[i + 1], false});
            ++i;
        } else {
            words.push_back({std::string(option), std::string(), false});
        }
    }
    return parsedWords(words, base);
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

std::string codeShortenedLine()
{
    const std::string longest = std::to_string(longestCode);
    return "Code raccourci\u00A0: un code a au plus " + longest + " lettres ou chiffres, seuls les " + longest
           + " premiers sont gardés.";
}

std::string codeCaption(const Settings& settings)
{
    return settings.code.empty() ? std::string() : "Série " + settings.code;
}

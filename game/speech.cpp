#include "speech.h"

#include "explanation.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Said {
    std::string_view shown;
    std::string_view said;
};

// Signs said by their names: what a pupil types, and in a text the signs that are no
// French punctuation.
constexpr std::array<Said, 17> signNames{{
    {" ", "espace"},
    {"-", "moins"},
    {"+", "plus"},
    {"=", "égale"},
    {"%", "pour cent"},
    {"/", "barre oblique"},
    {"*", "étoile"},
    {"&", "et"},
    {"_", "tiret bas"},
    {"?", "point d'interrogation"},
    {"!", "point d'exclamation"},
    {":", "deux-points"},
    {";", "point-virgule"},
    {"'", "apostrophe"},
    {"\"", "guillemet"},
    {"(", "parenthèse"},
    {")", "parenthèse"},
}};

// A text's signs that an engine reads aloud or stumbles on, replaced in this order before
// anything else. A comma stands alone, to be tidied afterwards.
constexpr std::array<Said, 16> textSigns{{
    {"\u00A0", " "},
    {"\u202F", " "},
    {"’", "'"},
    {"…", "."},
    {"...", "."},
    {"«", " "},
    {"»", " "},
    {"\"", " "},
    {"(", " , "},
    {")", " , "},
    {"—", " , "},
    {"–", " , "},
    {" - ", " , "},
    // "7 / 10"
    {"/", " sur "},
    {"\t", " "},
    {"\r", " "},
}};

// French punctuation an engine makes pauses of, and the signs inside words.
constexpr std::string_view keptSigns = ".,;:?!'-";

// Words that some engines would spell letter by letter.
constexpr std::array<Said, 2> engineWords{{
    {"CTRL", "contrôle"},
    {"VIRGOLANDE", "Virgolande"},
}};

// Nouns of the game's texts that make a number before them feminine, singular or plural.
constexpr std::array<std::string_view, 10> feminineNouns{
    "graduation", "unité", "question", "série", "réponse", "erreur", "fois", "minute", "seconde", "heure",
};

// Run until nothing changes: the spaces and commas left by the replacements, and the
// elisions a number said in words calls for ("de 1 graduation": "d'une graduation").
constexpr std::array<Said, 9> tidyRules{{
    {"  ", " "},
    {" ,", ","},
    {" .", "."},
    {",,", ","},
    {",.", "."},
    {", :", " :"},
    {", ?", " ?"},
    {" de un", " d'un"},
    {" que un", " qu'un"},
}};

constexpr std::string_view endingMarks = ".?!;";

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t characterLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0)
        return 4;
    if (byte >= 0xE0)
        return 3;
    return byte >= 0xC0 ? 2 : 1;
}

std::string replacedAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void addWord(std::string& words, std::string_view word)
{
    if (word.empty())
        return;
    if (!words.empty())
        words += ' ';
    words += word;
}

std::string_view signName(std::string_view sign)
{
    const auto found = std::find_if(signNames.begin(), signNames.end(), [&](const Said& s) { return s.shown == sign; });
    return found == signNames.end() ? std::string_view() : found->said;
}

// Character by character, but a run of digits, commas and points as numberWords says it, the
// named signs by their names and letters as they are.
std::string spelled(std::string_view text, NumberReading reading)
{
    std::string words;
    for (std::size_t i = 0; i < text.size();) {
        if (isNumberSign(text[i])) {
            const auto end = std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), isNumberSign);
            const auto length = static_cast<std::size_t>(end - text.begin()) - i;
            addWord(words, numberWords(text.substr(i, length), reading));
            i += length;
            continue;
        }
        const std::string_view character = text.substr(i, characterLength(text[i]));
        const std::string_view name = signName(character);
        addWord(words, name.empty() ? character : name);
        i += character.size();
    }
    return words;
}

// Only spaces before the line's end or a capital: the mark ends a sentence.
bool endsSentence(std::string_view text, std::size_t after)
{
    const std::size_t next = text.find_first_not_of(' ', after);
    if (next == std::string_view::npos)
        return true;
    const auto c = static_cast<unsigned char>(text[next]);
    const bool accentedCapital = c == 0xC3 && next + 1 < text.size() && static_cast<unsigned char>(text[next + 1]) < 0xA0;
    return (c >= 'A' && c <= 'Z') || accentedCapital;
}

// Every ASCII sign that is no French punctuation said by its name, or left out.
std::string withSignsSaid(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool mark = c == '?' || c == '!';
        const bool kept = mark ? endsSentence(text, i + 1) : keptSigns.find(c) != std::string_view::npos;
        if (static_cast<unsigned char>(c) >= 0x80 || isAsciiLetter(c) || isDigit(c) || c == ' ' || kept) {
            out += c;
            continue;
        }
        out += ' ';
        out += signName(text.substr(i, 1));
        out += ' ';
    }
    return out;
}

bool isFeminineNoun(std::string_view word)
{
    return std::any_of(feminineNouns.begin(), feminineNouns.end(), [&](std::string_view noun) {
        return word == noun || (word.size() == noun.size() + 1 && word.starts_with(noun) && word.back() == 's');
    });
}

std::string_view withoutTrailingMarks(std::string_view word)
{
    const std::size_t end = word.find_last_not_of(".,;:?!");
    return word.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

std::string sayWord(std::string_view word, NumberReading reading, Gender gender)
{
    if (std::none_of(word.begin(), word.end(), isDigit)) {
        const auto found = std::find_if(engineWords.begin(), engineWords.end(), [&](const Said& s) { return s.shown == word; });
        return std::string(found == engineWords.end() ? word : found->said);
    }
    if (std::all_of(word.begin(), word.end(), isNumberSign))
        return numberWords(word, reading, gender);
    return spelled(word, reading);
}

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

std::string tidied(std::string text)
{
    // A space first, so that the rules find the line's first word too.
    text.insert(0, 1, ' ');
    for (bool changed = true; changed;) {
        changed = false;
        for (const Said& rule : tidyRules) {
            const std::string before = text;
            text = replacedAll(text, rule.shown, rule.said);
            changed = changed || text != before;
        }
    }
    const std::size_t first = text.find_first_not_of(", ");
    const std::size_t last = text.find_last_not_of(", ");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string spokenLine(std::string_view line, NumberReading reading)
{
    std::string text(line);
    for (const Said& sign : textSigns)
        text = replacedAll(text, sign.shown, sign.said);
    text = withSignsSaid(text);
    const std::vector<std::string_view> words = wordsOf(text);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view core = withoutTrailingMarks(words[i]);
        // A number is feminine when a feminine noun comes right after it, no mark between.
        const bool feminine = core.size() == words[i].size() && i + 1 < words.size()
                              && isFeminineNoun(withoutTrailingMarks(words[i + 1]));
        addWord(out, sayWord(core, reading, feminine ? Gender::feminine : Gender::masculine)
                         + std::string(words[i].substr(core.size())));
    }
    return tidied(out);
}

// A line ends its sentence, unless it runs on after ":".
void closeSentence(std::string& spoken)
{
    if (!spoken.empty() && spoken.back() != ':' && endingMarks.find(spoken.back()) == std::string_view::npos)
        spoken += '.';
}

} // namespace

std::string spokenText(std::string_view shown, NumberReading reading)
{
    std::string spoken;
    for (;;) {
        const std::size_t end = shown.find('\n');
        if (const std::string line = spokenLine(shown.substr(0, end), reading); !line.empty()) {
            closeSentence(spoken);
            addWord(spoken, line);
        }
        if (end == std::string_view::npos)
            break;
        shown.remove_prefix(end + 1);
    }
    closeSentence(spoken);
    return spoken;
}

std::string spokenTyped(std::string_view typed, NumberReading reading)
{
    return typed.empty() ? "rien" : spelled(typed, reading);
}

std::string spokenTypedCaption(std::string_view typed, NumberReading reading)
{
    // The caption's own words come before the pupil's text, cut short where the caption cuts it.
    const std::string prefix = typedCaption({});
    return spokenText(prefix, reading) + " " + spokenTyped(typed.substr(0, typedShownLength(typed)), reading) + ".";
}

#include "explanation.h"

#include "diagnosis.h"
#include "frenchtext.h"
#include "ideasentence.h"
#include "writtennumber.h"

#include "model/decimaltext.h"
#include "model/geometry.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Counts longer than this are said in words.
constexpr std::size_t longestCount = 15;

std::size_t characters(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

bool fits(std::string_view line)
{
    return characters(line) <= longestExplanation;
}

// Digit strings compared and subtracted as the pupil's numbers may be any length.
std::string withoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

int compareDigits(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : a > b ? 1 : 0;
}

// larger - smaller, both without leading zeros.
std::string difference(const std::string& larger, const std::string& smaller)
{
    std::string result = larger;
    int borrow = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::size_t at = result.size() - 1 - i;
        int digit = (result[at] - '0') - borrow - (i < smaller.size() ? smaller[smaller.size() - 1 - i] - '0' : 0);
        borrow = digit < 0;
        result[at] = static_cast<char>('0' + digit + 10 * borrow);
    }
    return withoutLeadingZeros(result);
}

// Compares the typed number with expected minor steps: the sign, and the difference in
// graduations when the number stands on one.
struct Comparison {
    int sign = 0;                        // -1 too small, 0 equal, 1 too big
    std::optional<std::string> graduations;
};

Comparison compare(const WrittenNumber& number, std::uint32_t expected, int decimals)
{
    const std::string integer = number.integerPart();
    const std::string fraction = number.fractionPart();
    const auto places = static_cast<std::size_t>(decimals);
    const std::string target = std::to_string(expected);
    if (fraction.size() <= places) {
        const std::string typed = withoutLeadingZeros(integer + fraction + std::string(places - fraction.size(), '0'));
        const int sign = compareDigits(typed, target);
        if (sign == 0)
            return {};
        return {sign, sign > 0 ? difference(typed, target) : difference(target, typed)};
    }
    // Past the level's decimals the last digit is never zero: the number is between graduations.
    const std::string typed = withoutLeadingZeros(integer + fraction);
    return {compareDigits(typed, target + std::string(fraction.size() - places, '0')), std::nullopt};
}

const std::string rightValue = "C'est la bonne valeur, mais elle s'écrit autrement : ";
const std::string zeroMissing = "il manque le 0 avant la virgule";
// In a list, where "il manque" would govern the whole list.
const std::string zeroMissingListed = "le 0 oublié avant la virgule";

std::string spacesItem(const WrittenNumber& number)
{
    std::vector<std::string> places;
    if (number.spacesAtStart > 0)
        places.emplace_back("au début");
    if (number.spacesInside > 0)
        places.emplace_back("au milieu");
    if (number.spacesAtEnd > 0)
        places.emplace_back("à la fin");
    return (number.spaces() == 1 ? "un espace en trop " : "des espaces en trop ") + listed(places);
}

} // namespace

std::vector<std::string> writingDifferences(const WrittenNumber& number)
{
    std::vector<std::string> items;
    if (number.sign == '+')
        items.emplace_back("un signe + en trop");
    if (number.separator == WrittenNumber::Separator::point)
        items.emplace_back("un point au lieu de la virgule");
    if (number.separator == WrittenNumber::Separator::space)
        items.emplace_back("un espace au lieu de la virgule");
    // "0,7" keeps its one zero: only zeros before another digit are useless.
    const std::string& integer = number.integerDigits;
    const std::size_t leading = integer.empty() ? 0 : integer.size() - number.integerPart().size();
    const std::size_t trailing = number.fractionDigits.size() - number.fractionPart().size();
    if (integer.empty())
        items.push_back(zeroMissing);
    if (leading > 0 && trailing > 0)
        items.emplace_back("des zéros inutiles au début et à la fin");
    else if (leading > 0)
        items.emplace_back(leading == 1 ? "un zéro inutile au début" : "des zéros inutiles au début");
    else if (trailing > 0)
        items.emplace_back(trailing == 1 ? "un zéro inutile à la fin" : "des zéros inutiles à la fin");
    if (number.spaces() > 0)
        items.push_back(spacesItem(number));
    if (number.otherScript)
        items.emplace_back("des chiffres d'une autre écriture");
    if (items.size() > 1) {
        for (std::string& item : items) {
            if (item == zeroMissing)
                item = zeroMissingListed;
        }
    }
    return items;
}

namespace {

// The lead, then as many of the items as the line has room for, the others said together.
// None when not even one has room.
std::optional<std::string> withItems(const std::string& lead, const std::vector<std::string>& items)
{
    for (std::size_t shown = items.size(); shown >= 1; --shown) {
        std::vector<std::string> parts(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(shown));
        if (const std::size_t others = items.size() - shown; others > 0)
            parts.push_back(others == 1 ? "une autre différence" : std::to_string(others) + " autres différences");
        const std::string line = lead + listed(parts) + ".";
        if (fits(line))
            return line;
    }
    return std::nullopt;
}

std::string distance(const Comparison& comparison)
{
    const std::string way = comparison.sign > 0 ? "trop grand" : "trop petit";
    if (!comparison.graduations)
        return "Votre nombre est " + way + ", et il ne tombe pas sur une graduation de cette droite.";
    if (comparison.graduations->size() > longestCount)
        return "Votre nombre est " + way + " de plus d'un million de milliards de graduations.";
    return "Votre nombre est " + way + " de " + counted(*comparison.graduations, "graduation", "graduations") + ".";
}

// A line that follows "Sans le signe -, ": its first word in lower case, A (the point) kept.
std::string continued(const std::string& line)
{
    if (line.rfind("A ", 0) == 0 || line.empty() || line[0] < 'A' || line[0] > 'Z')
        return line;
    return static_cast<char>(line[0] - 'A' + 'a') + line.substr(1);
}

// A wrong reading's line: the value sentence (the idea's, else the distance), or that the
// value is right; the writing's differences with either, as many as the line has room for.
std::string readingLine(const WrittenNumber& number, std::uint32_t expected, Level level, const std::string& idea)
{
    const Comparison comparison = compare(number, expected, decimals(level));
    const std::vector<std::string> items = writingDifferences(number);
    const std::string lead = number.sign == '-' ? "Sans le signe -, " : "";
    const auto led = [&](const std::string& line) { return lead.empty() ? line : lead + continued(line); };
    if (comparison.sign == 0)
        return items.empty() ? led("C'est la bonne valeur.")
                             : withItems(led(rightValue), items).value_or(led("C'est la bonne valeur, mais elle s'écrit autrement."));
    std::vector<std::string> sentences;
    if (!idea.empty())
        sentences.push_back(led(idea));
    sentences.push_back(led(distance(comparison)));
    // The idea before the writing, then the writing's differences as many as have room, or
    // that it differs; the distance, which always has room, when the idea has none.
    for (const std::string& sentence : sentences) {
        if (!items.empty()) {
            if (auto line = withItems(sentence + " Écriture" + frenchColon, items))
                return *line;
            if (const std::string line = sentence + " Attention aussi à l'écriture."; fits(line))
                return line;
        }
        if (fits(sentence))
            return sentence;
    }
    return sentences.back();
}

// Signed whole graduations from the target to point A, its left within a pixel of one.
int graduationsOff(int markerLeft, const Question& q)
{
    const int gap = markerLeft - targetLeft(q);
    const int graduations = (std::abs(gap) + minorStepPixels / 2) / minorStepPixels;
    return gap < 0 ? -graduations : graduations;
}

} // namespace

std::string readingExplanation(std::string_view typed, std::uint32_t expected, Level level)
{
    if (typed.empty())
        return "Vous n'avez rien écrit : tapez l'abscisse de A avec des chiffres et une virgule.";
    const std::optional<WrittenNumber> number = readWrittenNumber(typed);
    if (!number)
        return "Ce n'est pas un nombre décimal : écrivez-le avec des chiffres et une seule virgule.";
    return readingLine(*number, expected, level, {});
}

std::string placingExplanation(int markerLeft, const Question& q)
{
    const int graduations = graduationsOff(markerLeft, q);
    return "Votre point A est " + counted(std::abs(graduations), "graduation", "graduations")
           + (graduations < 0 ? " trop à gauche." : " trop à droite.");
}

std::string explainReading(std::string_view typed, const Question& q, Level level)
{
    const Diagnosis d = diagnoseReading(q, level, typed);
    if (!d.written)
        return readingExplanation(typed, q.target, level);
    return readingLine(*d.written, q.target, level, ideaSentence(d, q, level, false));
}

std::string explainPlacing(int markerLeft, const Question& q, Level level)
{
    const Diagnosis d = diagnosePlacing(q, q.target + graduationsOff(markerLeft, q));
    const std::string sentence = ideaSentence(d, q, level, true);
    return sentence.empty() ? placingExplanation(markerLeft, q) : sentence;
}

std::size_t typedShownLength(std::string_view typed)
{
    // A long text is cut, on a character's first byte, so that the line keeps to its place.
    std::size_t end = typed.size();
    if (typed.size() > longestTypedShown) {
        end = longestTypedShown;
        while (end > 0 && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
            --end;
    }
    return end;
}

std::string typedCaption(std::string_view typed)
{
    const std::size_t end = typedShownLength(typed);
    // A space at either end would not show: each is drawn as a mark.
    const ShownSpaces shown = showSpaces(typed.substr(0, end));
    return "Vous avez écrit : " + shown.text + (end < typed.size() ? "…" : "")
           + (shown.any ? " (" + std::string(spaceMark) + frenchColon + "un espace)" : "");
}

#include "explanation.h"

#include "model/geometry.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// A typed text read as a decimal, with what its writing has that the shortest form has not.
// Only digits, one separator (comma or point) and spaces make a number.
struct TypedNumber {
    std::string integerDigits;   // as typed, leading zeros kept
    std::string fractionDigits;  // as typed, trailing zeros kept
    bool point = false;
    int spaces = 0;
    bool separator = false;
};

std::optional<TypedNumber> readNumber(std::string_view typed)
{
    TypedNumber number;
    for (char c : typed) {
        if (c >= '0' && c <= '9') {
            (number.separator ? number.fractionDigits : number.integerDigits) += c;
        } else if (c == ' ') {
            ++number.spaces;
        } else if ((c == ',' || c == '.') && !number.separator) {
            number.separator = true;
            number.point = c == '.';
        } else {
            return std::nullopt;
        }
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty())
        return std::nullopt;
    return number;
}

// Compares the typed number with expected / 10^decimals. Returns the difference in
// graduations when it is a whole number of them, and tells the sign in any case.
struct Comparison {
    int sign = 0;                    // -1 too small, 0 equal, 1 too big
    std::optional<std::uint64_t> graduations;
};

// Digits beyond these make a number far from any abscissa of the game.
constexpr std::size_t longestPart = 9;

Comparison compare(const TypedNumber& number, std::uint32_t expected, int decimals)
{
    std::string integer = number.integerDigits;
    integer.erase(0, integer.find_first_not_of('0'));
    std::string fraction = number.fractionDigits;
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (integer.size() > longestPart)
        return {1, std::nullopt};
    // Past longestPart decimals the value differs from any graduation; the sign is kept by
    // the digits that remain plus the sticky rest.
    const bool rest = fraction.size() > longestPart;
    if (rest)
        fraction.resize(longestPart);

    const std::size_t places = std::max(fraction.size(), static_cast<std::size_t>(decimals));
    std::uint64_t scale = 1;
    for (std::size_t i = 0; i < places; ++i)
        scale *= 10;
    std::uint64_t typedUnits = (integer.empty() ? 0 : std::stoull(integer)) * scale;
    if (!fraction.empty()) {
        std::uint64_t digits = std::stoull(fraction);
        for (std::size_t i = fraction.size(); i < places; ++i)
            digits *= 10;
        typedUnits += digits;
    }
    std::uint64_t graduation = 1;
    for (std::size_t i = static_cast<std::size_t>(decimals); i < places; ++i)
        graduation *= 10;
    const std::uint64_t expectedUnits = std::uint64_t{expected} * graduation;

    Comparison result;
    if (typedUnits == expectedUnits && !rest)
        return result;
    result.sign = typedUnits >= expectedUnits ? 1 : -1;
    const std::uint64_t gap = typedUnits >= expectedUnits ? typedUnits - expectedUnits : expectedUnits - typedUnits;
    if (!rest && gap % graduation == 0)
        result.graduations = gap / graduation;
    return result;
}

std::string count(std::uint64_t n, const char* singular, const char* plural)
{
    return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " et " : ", ";
        text += parts[i];
    }
    return text;
}

std::string writingDifferences(const TypedNumber& number)
{
    std::vector<std::string> parts;
    if (number.point)
        parts.emplace_back("un point au lieu de la virgule");
    // "0,7" keeps its one zero: only zeros before another digit are useless.
    const std::size_t firstDigit = number.integerDigits.find_first_not_of('0');
    const std::size_t uselessLeading =
        firstDigit == std::string::npos ? number.integerDigits.size() - std::min<std::size_t>(number.integerDigits.size(), 1)
                                        : firstDigit;
    if (number.integerDigits.empty())
        parts.emplace_back("il manque le 0 avant la virgule");
    else if (uselessLeading > 0)
        parts.push_back(uselessLeading == 1 ? "un zéro inutile au début" : "des zéros inutiles au début");
    const std::size_t lastDigit = number.fractionDigits.find_last_not_of('0');
    const std::size_t trailing = number.fractionDigits.size() - (lastDigit == std::string::npos ? 0 : lastDigit + 1);
    if (trailing > 0)
        parts.push_back(trailing == 1 ? "un zéro inutile à la fin" : "des zéros inutiles à la fin");
    if (number.spaces > 0)
        parts.push_back(number.spaces == 1 ? "un espace en trop" : "des espaces en trop");
    return joined(parts);
}

} // namespace

std::string readingExplanation(std::string_view typed, std::uint32_t expected, Level level)
{
    if (typed.empty())
        return "Vous n'avez rien écrit : tapez l'abscisse de A avec des chiffres et une virgule.";
    const std::optional<TypedNumber> number = readNumber(typed);
    if (!number)
        return "Ce n'est pas un nombre décimal : écrivez-le avec des chiffres et une seule virgule.";
    const Comparison comparison = compare(*number, expected, decimals(level));
    if (comparison.sign == 0)
        return "C'est la bonne valeur, mais elle s'écrit autrement : " + writingDifferences(*number) + ".";
    const std::string way = comparison.sign > 0 ? "trop grand" : "trop petit";
    if (!comparison.graduations)
        return "Votre nombre est " + way + ", et il ne tombe pas sur une graduation de cette droite.";
    return "Votre nombre est " + way + " de " + count(*comparison.graduations, "graduation", "graduations") + ".";
}

std::string placingExplanation(int markerLeft, const Question& q)
{
    const int gap = markerLeft - targetLeft(q);
    // Within a pixel of a graduation: the nearest whole number of graduations.
    const int graduations = (std::abs(gap) + minorStepPixels / 2) / minorStepPixels;
    return "Votre point A est " + count(static_cast<std::uint64_t>(graduations), "graduation", "graduations")
           + (gap < 0 ? " trop à gauche." : " trop à droite.");
}

std::string typedCaption(std::string_view typed)
{
    // A long text is cut, on a character's first byte, so that the line keeps to its place.
    std::size_t end = typed.size();
    if (typed.size() > longestTypedShown) {
        end = longestTypedShown;
        while (end > 0 && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
            --end;
    }
    return "Vous avez écrit : " + std::string(typed.substr(0, end)) + (end < typed.size() ? "…" : "");
}

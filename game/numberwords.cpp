#include "numberwords.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

constexpr std::array<std::string_view, 20> smallNumbers{
    "zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf",
    "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf",
};
// Seventy and ninety are said as sixty and eighty with ten to nineteen after them.
constexpr std::array<std::string_view, 10> tensWords{
    "", "", "vingt", "trente", "quarante", "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt",
};

// Mille is invariable and said without "un"; million and milliard are nouns.
struct Scale {
    std::uint32_t value;
    std::string_view singular;
    std::string_view plural;
    bool noun;
};
constexpr std::array<Scale, 3> scales{{
    {1'000'000'000, "milliard", "milliards", true},
    {1'000'000, "million", "millions", true},
    {1'000, "mille", "mille", false},
}};

constexpr std::array<std::string_view, 6> decimalNouns{
    "dixième", "centième", "millième", "dix-millième", "cent-millième", "millionième",
};

constexpr std::string_view commaWord = "virgule";
constexpr std::string_view pointWord = "point";

// Longer parts are not numbers a pupil reads: they are said digit by digit.
constexpr std::size_t longestPart = 9;

// `last`: nothing but a noun follows. "Quatre-vingts" and "deux cents" take their s only
// then: "quatre-vingts millions", but "quatre-vingt mille", "deux cent un".
std::string belowHundred(unsigned n, bool last)
{
    if (n < smallNumbers.size())
        return std::string(smallNumbers[n]);
    unsigned tens = n / 10;
    unsigned rest = n % 10;
    if (tens == 7 || tens == 9) {
        --tens;
        rest += 10;
    }
    const std::string words(tensWords[tens]);
    if (rest == 0)
        return tens == 8 && last ? words + "s" : words;
    // "Vingt et un", "soixante et onze", but "quatre-vingt-un", "quatre-vingt-onze".
    if ((rest == 1 || rest == 11) && tens != 8)
        return words + " et " + std::string(smallNumbers[rest]);
    return words + "-" + std::string(smallNumbers[rest]);
}

// n in 1..999.
std::string belowThousand(unsigned n, bool last)
{
    const unsigned hundreds = n / 100;
    const unsigned rest = n % 100;
    std::string words;
    if (hundreds > 0) {
        words = hundreds == 1 ? "cent" : std::string(smallNumbers[hundreds]) + " cent";
        if (rest == 0)
            return hundreds > 1 && last ? words + "s" : words;
        words += ' ';
    }
    return words + belowHundred(rest, last);
}

bool isDigits(std::string_view text)
{
    return !text.empty() && text.size() <= longestPart
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint32_t valueOf(std::string_view digits)
{
    std::uint32_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    return value;
}

void addWord(std::string& words, std::string_view word)
{
    if (!words.empty())
        words += ' ';
    words += word;
}

bool isWholeNumber(std::string_view digits)
{
    return isDigits(digits) && (digits.size() == 1 || digits[0] != '0');
}

// Not the shortest writing: a whole part with no zero before it read as a number, every other
// digit one by one and the signs by their names ("quinze virgule zéro trois neuf zéro",
// "zéro quatre virgule sept").
std::string spelled(std::string_view written)
{
    const std::string_view whole = written.substr(0, written.find_first_not_of("0123456789"));
    std::string words;
    std::size_t i = 0;
    if (isWholeNumber(whole)) {
        words = cardinalWords(valueOf(whole));
        i = whole.size();
    }
    for (; i < written.size(); ++i) {
        const char c = written[i];
        addWord(words, c == ',' ? commaWord : c == '.' ? pointWord : smallNumbers[static_cast<std::size_t>(c - '0')]);
    }
    return words;
}

// The decimals after "virgule": each leading zero, then the rest as a whole number.
std::string commaDecimals(std::string_view decimals)
{
    std::string words;
    const std::size_t firstNonZero = decimals.find_first_not_of('0');
    for (std::size_t i = 0; i < firstNonZero; ++i)
        addWord(words, smallNumbers[0]);
    addWord(words, cardinalWords(valueOf(decimals.substr(firstNonZero))));
    return words;
}

} // namespace

std::string cardinalWords(std::uint32_t n, Gender gender)
{
    if (n == 0)
        return std::string(smallNumbers[0]);
    std::string words;
    for (const Scale& scale : scales) {
        const unsigned count = n / scale.value;
        n %= scale.value;
        if (count == 0)
            continue;
        if (count > 1 || scale.noun)
            addWord(words, belowThousand(count, scale.noun));
        addWord(words, count > 1 ? scale.plural : scale.singular);
    }
    if (n > 0)
        addWord(words, belowThousand(n, true));
    // "Une graduation", "vingt et une", "quatre-vingt-une", "cent une".
    if (gender == Gender::feminine && words.ends_with(smallNumbers[1]))
        words += 'e';
    return words;
}

std::string numberWords(std::string_view written, NumberReading reading, Gender gender)
{
    assert(!written.empty() && std::all_of(written.begin(), written.end(), isNumberSign));
    const std::size_t comma = written.find(',');
    const std::string_view whole = written.substr(0, comma);
    const std::string_view decimals = comma == std::string_view::npos ? std::string_view() : written.substr(comma + 1);
    const bool shortest = isWholeNumber(whole)
                          && (comma == std::string_view::npos || (isDigits(decimals) && decimals.back() != '0'));
    if (!shortest)
        return spelled(written);
    const std::uint32_t units = valueOf(whole);
    if (comma == std::string_view::npos)
        return cardinalWords(units, gender);
    if (reading == NumberReading::comma || decimals.size() > decimalNouns.size())
        return cardinalWords(units) + " " + std::string(commaWord) + " " + commaDecimals(decimals);

    std::string words;
    if (units > 0)
        words = cardinalWords(units, Gender::feminine) + (units == 1 ? " unité et " : " unités et ");
    const std::uint32_t count = valueOf(decimals);
    return words + cardinalWords(count) + " " + std::string(decimalNouns[decimals.size() - 1]) + (count == 1 ? "" : "s");
}

#include "writtennumber.h"

#include <array>
#include <vector>

namespace {

// The next character of UTF-8 text from byte `at`, which moves past it; none for a byte
// that starts no well-formed character (then `at` moves past that byte alone).
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return std::nullopt;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return std::nullopt;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return c;
}

bool isSpace(char32_t c)
{
    // Ordinary, no-break, figure, thin and narrow no-break spaces.
    return c == U' ' || c == U'\u00A0' || c == U'\u2007' || c == U'\u2009' || c == U'\u202F';
}

// The zero of every run of ten decimal digits in Unicode 14, 0 to 9 first.
constexpr std::array<char32_t, 66> digitZeros{
    0x30, 0x660, 0x6F0, 0x7C0, 0x966, 0x9E6, 0xA66, 0xAE6, 0xB66, 0xBE6, 0xC66, 0xCE6, 0xD66, 0xDE6,
    0xE50, 0xED0, 0xF20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0,
    0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10, 0x104A0, 0x10D30,
    0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC,
    0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0,
};

// The digit's value, or -1.
int digitValue(char32_t c)
{
    for (const char32_t zero : digitZeros) {
        if (c >= zero && c < zero + 10)
            return static_cast<int>(c - zero);
    }
    return -1;
}

enum class Kind { digit, space, comma, point, plus, minus, other };

struct Character {
    Kind kind;
    int digit = 0;
    bool otherScript = false;
};

Character classify(std::optional<char32_t> read)
{
    if (!read)
        return {Kind::other};
    const char32_t c = *read;
    if (const int value = digitValue(c); value >= 0)
        return {Kind::digit, value, c > U'9'};
    if (isSpace(c))
        return {Kind::space};
    switch (c) {
    case U',': return {Kind::comma};
    case U'\u066B': case U'\uFF0C': return {Kind::comma, 0, true};   // Arabic decimal, full-width commas
    case U'.': return {Kind::point};
    case U'\uFF0E': return {Kind::point, 0, true};
    case U'+': return {Kind::plus};
    case U'-': case U'\u2212': case U'\u2013': return {Kind::minus};   // hyphen, minus, en dash
    default: return {Kind::other};
    }
}

} // namespace

std::string WrittenNumber::integerPart() const
{
    const std::size_t first = integerDigits.find_first_not_of('0');
    return first == std::string::npos ? "0" : integerDigits.substr(first);
}

std::string WrittenNumber::fractionPart() const
{
    return fractionDigits.substr(0, fractionDigits.find_last_not_of('0') + 1);
}

std::optional<WrittenNumber> readWrittenNumber(std::string_view typed)
{
    std::vector<Character> characters;
    for (std::size_t at = 0; at < typed.size();)
        characters.push_back(classify(nextCharacter(typed, at)));

    WrittenNumber number;
    auto begin = characters.begin();
    auto end = characters.end();
    const auto isSpaceAt = [](const Character& c) { return c.kind == Kind::space; };
    for (; begin != end && isSpaceAt(*begin); ++begin)
        ++number.spacesAtStart;
    for (; end != begin && isSpaceAt(*(end - 1)); --end)
        ++number.spacesAtEnd;
    if (begin != end && (begin->kind == Kind::plus || begin->kind == Kind::minus)) {
        number.sign = begin->kind == Kind::plus ? '+' : '-';
        ++begin;
    }

    // Runs of spaces between digits stand for the comma when there is exactly one and no
    // comma or point.
    int spaceRuns = 0;
    bool separator = false;
    for (auto c = begin; c != end; ++c) {
        if (c->kind == Kind::space && (c == begin || !isSpaceAt(*(c - 1))))
            ++spaceRuns;
        if (c->kind == Kind::comma || c->kind == Kind::point) {
            if (separator)
                return std::nullopt;
            separator = true;
        }
    }
    const bool spaceSeparates = !separator && spaceRuns == 1;

    bool afterSeparator = false;
    for (auto c = begin; c != end; ++c) {
        switch (c->kind) {
        case Kind::digit:
            (afterSeparator ? number.fractionDigits : number.integerDigits) += static_cast<char>('0' + c->digit);
            break;
        case Kind::comma:
        case Kind::point:
            number.separator = c->kind == Kind::comma ? WrittenNumber::Separator::comma : WrittenNumber::Separator::point;
            afterSeparator = true;
            break;
        case Kind::space: {
            auto next = c;
            while (next != end && isSpaceAt(*next))
                ++next;
            const bool betweenDigits = c != begin && (c - 1)->kind == Kind::digit && next != end && next->kind == Kind::digit;
            if (spaceSeparates && betweenDigits) {
                number.separator = WrittenNumber::Separator::space;
                afterSeparator = true;
            } else {
                ++number.spacesInside;
            }
            break;
        }
        default:
            return std::nullopt;
        }
        number.otherScript = number.otherScript || c->otherScript;
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty())
        return std::nullopt;
    return number;
}

ShownSpaces showSpaces(std::string_view typed)
{
    ShownSpaces shown;
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t from = at;
        const std::optional<char32_t> c = nextCharacter(typed, at);
        if (c && isSpace(*c)) {
            shown.text += spaceMark;
            shown.any = true;
        } else {
            shown.text += typed.substr(from, at - from);
        }
    }
    return shown;
}

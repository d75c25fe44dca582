#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A typed answer read as the decimal a pupil meant: its digits, what stood for the comma,
// and what the shortest writing has not (a sign, zeros, spaces, digits of another script).
// Spaces are the ordinary one and those some keyboards type (no-break, thin, figure spaces).
struct WrittenNumber {
    enum class Separator : std::uint8_t { none, comma, point, space };

    std::string integerDigits;   // 0..9, as typed: leading zeros kept
    std::string fractionDigits;  // 0..9, as typed: trailing zeros kept
    Separator separator = Separator::none;
    char sign = 0;               // '+', '-' or none
    int spacesAtStart = 0;
    int spacesAtEnd = 0;
    int spacesInside = 0;        // besides one standing for the comma
    bool otherScript = false;    // a digit or a separator of another script than 0..9 and ,

    // The shortest writing's parts: no leading zero ("0" for none), no trailing zero.
    std::string integerPart() const;
    std::string fractionPart() const;
    int spaces() const { return spacesAtStart + spacesInside + spacesAtEnd; }
};

// Digits with at most one comma or point, or two groups of digits parted by spaces (the
// space then stands for the comma), a sign before them and spaces anywhere; nothing else.
std::optional<WrittenNumber> readWrittenNumber(std::string_view typed);

// The typed text with each space shown as a visible mark, and whether there was any.
struct ShownSpaces {
    std::string text;
    bool any = false;
};
inline constexpr std::string_view spaceMark = "·";
ShownSpaces showSpaces(std::string_view typed);

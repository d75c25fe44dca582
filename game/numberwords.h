#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How a decimal is read aloud: the way a French classroom teaches it, "4 unités et 835
// millièmes", which says what each digit is worth, or with the word "virgule", "quatre
// virgule huit cent trente-cinq".
enum class NumberReading : std::uint8_t { units, comma };

// The gender of what a number counts: "une graduation", "un point".
enum class Gender : std::uint8_t { masculine, feminine };

// A whole number in French words, spelled as the classroom writes them before the 1990
// rectifications: "vingt et un", "soixante et onze", "quatre-vingts", "quatre-vingt-un",
// "deux cents", "deux cent un", "mille", "deux mille".
std::string cardinalWords(std::uint32_t n, Gender gender = Gender::masculine);

// A number written with digits and at most one comma, in words; only words, never digits.
// `written` holds digits, commas and points only (isNumberSign), at least one.
// - A whole number is said as such: "5" is "cinq", never "cinq unités".
// - Read in units, a zero whole part is left out ("0,05" is "cinq centièmes", as a teacher
//   says it), "unité" and the decimal's noun are singular for one ("une unité et un
//   dixième") and plural from two; "unité" is feminine ("vingt et une unités"), the
//   decimal's noun masculine ("vingt et un centièmes"). Past millionths the decimals are
//   read with "virgule".
// - Read with "virgule", each zero after the comma is said before the rest, read as a whole
//   number: "4,05" is "quatre virgule zéro cinq".
// Anything else made of digits, commas and points ("4,70", "04,7", "4.7", ",3", a part of
// more than nine digits) is not the shortest writing of a number: it is said sign by sign,
// "quatre virgule sept zéro", so that a pupil hears exactly what is written.
std::string numberWords(std::string_view written, NumberReading reading, Gender gender = Gender::masculine);

// Whether c is one of the signs numberWords reads: a digit, a comma or a point.
constexpr bool isNumberSign(char c)
{
    return (c >= '0' && c <= '9') || c == ',' || c == '.';
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the new lines write French: a no-break space before a colon or a semicolon, numbers
// grouped by three, a count with its noun, lists ending with "et".

inline constexpr const char* frenchColon = "\u00A0: ";
inline constexpr const char* frenchSemicolon = "\u00A0; ";

// "15 039": digits grouped by three from five digits on; shorter numbers as they are.
std::string grouped(const std::string& digits);

// "1 graduation", "0 dixième", "3 graduations", "15 039 unités".
std::string counted(const std::string& digits, const char* singular, const char* plural);
std::string counted(int n, const char* singular, const char* plural);

// "a", "a et b", "a, b et c".
std::string listed(const std::vector<std::string>& parts);

// A text between French quotation marks, their no-break spaces inside: « … ».
std::string quoted(std::string_view text);

#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A text inside a line of fields: '%' and the fields' separator written as %XX, so that any
// text a pupil typed reads back whole.
inline std::string percentEscaped(std::string_view text, char separator)
{
    std::string out;
    for (const char c : text) {
        if (c == '%' || c == separator) {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

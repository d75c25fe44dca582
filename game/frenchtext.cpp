#include "frenchtext.h"

namespace {

constexpr std::size_t groupedFrom = 5;

} // namespace

std::string grouped(const std::string& digits)
{
    if (digits.size() < groupedFrom)
        return digits;
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += "\u00A0";
        text += digits[i];
    }
    return text;
}

std::string counted(const std::string& digits, const char* singular, const char* plural)
{
    return grouped(digits) + " " + (digits == "0" || digits == "1" ? singular : plural);
}

std::string counted(int n, const char* singular, const char* plural)
{
    return counted(std::to_string(n), singular, plural);
}

std::string listed(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " et " : ", ";
        text += parts[i];
    }
    return text;
}

std::string quoted(std::string_view text)
{
    return "\u00AB\u00A0" + std::string(text) + "\u00A0\u00BB";
}

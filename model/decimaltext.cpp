#include "decimaltext.h"

std::string decimalText(std::uint32_t n, int d)
{
    std::uint32_t unit = 1;
    for (int i = 0; i < d; ++i)
        unit *= 10;

    std::string text = std::to_string(n / unit);
    std::uint32_t rest = n % unit;
    if (rest != 0) {
        std::string digits = std::to_string(rest);
        digits.insert(0, static_cast<std::size_t>(d) - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text += ',';
        text += digits;
    }
    return text;
}

std::string abscissaText(const Question& q, Level level)
{
    return decimalText(q.target, decimals(level));
}

std::string tickLabel(const Question& q, Level level, int a)
{
    return decimalText(static_cast<std::uint32_t>(q.firstMajor + a - 1), decimals(level) - 1);
}

bool readingIsRight(std::string_view typed, const Question& q, Level level)
{
    return typed == abscissaText(q, level);
}

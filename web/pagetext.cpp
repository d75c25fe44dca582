#include "pagetext.h"

#include <fstream>
#include <sstream>

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

bool readText(const char* path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return bool(file);
}

bool writeText(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return bool(out);
}

bool fill(std::string& page, std::string_view marker, const std::string& with)
{
    const std::size_t at = page.find(marker);
    if (at == std::string::npos || page.find(marker, at + 1) != std::string::npos)
        return false;
    page.replace(at, marker.size(), with);
    return true;
}

bool fillSecurityPolicy(std::string& page)
{
    const std::string_view empty = "<meta http-equiv=\"Content-Security-Policy\">";
    return fill(page, empty,
                std::string(empty.substr(0, empty.size() - 1)) + " content=\"" + std::string(securityPolicy) + "\">");
}

#pragma once

#include <QString>

#include <string_view>

// The game's texts are UTF-8: each reaches a widget or a page through this.
inline QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

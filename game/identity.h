#pragma once

#include <string_view>

// The program's name, its windows' title, and what it is in one line: written once here, read
// by the build for the menu entry, the software centres' metainfo and the web page and manifest.
inline constexpr std::string_view programName = "VIRGOLANDE";
inline constexpr std::string_view programDescription = "Placer et lire des nombres décimaux sur une droite graduée";

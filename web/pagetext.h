#pragma once

#include <string>
#include <string_view>

// What the site's page writers share: reading a page, filling its places, writing it.

// Text for HTML content and double-quoted attributes.
std::string escaped(std::string_view text);

bool readText(const char* path, std::string& text);
bool writeText(const char* path, const std::string& text);

// Puts what replaces the one place of marker; false when the page has no such place.
bool fill(std::string& page, std::string_view marker, const std::string& with);

#pragma once

#include <string>
#include <string_view>

// What the site's page writers share: reading a page, filling its places, writing it.

// Text for HTML content and double-quoted attributes.
std::string escaped(std::string_view text);

bool readText(const char* path, std::string& text);
bool writeText(const char* path, const std::string& text);

// The pages' security policy: scripts, styles and everything else from the site itself
// only, the game's WebAssembly compiled, no inline script or style. Servers may send the
// same as a header.
inline constexpr std::string_view securityPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'";

// Writes the policy into the page's empty <meta http-equiv="Content-Security-Policy">.
bool fillSecurityPolicy(std::string& page);

// Puts what replaces the one place of marker; false when the page has no such place.
bool fill(std::string& page, std::string_view marker, const std::string& with);

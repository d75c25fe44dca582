#pragma once

#include <string>

// The page's address query, as the browser gives it ("?niveaux=2&serie=CM2B", or empty).
std::string addressQuery();

// The sheet's page (fiche.html): the series of the settings in its address, written as the
// sheet of exercises and its key. The address takes the class link's settings, and
// corrige=non to leave the key out.
#include "address.h"
#include "sheethtml.h"

#include "game/worksheet.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

extern "C" {
// The sheet, with the class link's query; or the French line saying what it lacks.
void vg_showSheet(const char* html, const char* query);
void vg_showSheetError(const char* text);
}

int main()
{
    SettingPairs pairs = queryPairs(addressQuery());
    bool withKey = true;
    std::string refusal;
    std::erase_if(pairs, [&](const auto& pair) {
        if (pair.first != keyOption)
            return false;
        if (const std::optional<bool> wanted = keyWanted(pair.second))
            withKey = *wanted;
        else
            refusal = keyRefusal(pair.second);
        return true;
    });
    const ParsedSettings parsed = parseSettings(pairs);
    const ParsedWorksheet made = makeWorksheet(parsed.settings);
    if (!parsed.error.empty() || !refusal.empty())
        vg_showSheetError((parsed.error.empty() ? refusal : parsed.error).c_str());
    else if (!made.error.empty())
        vg_showSheetError((std::string(sheetNeeds) + ".").c_str());
    else
        vg_showSheet(sheetHtml(made.sheet, withKey).c_str(), made.sheet.query.c_str());
    return 0;
}

// Writes the site's fiche.html, its title and security policy filled in, and its style
// sheet from the sheet's numbers in the game.
#include "pagetext.h"
#include "sheethtml.h"

#include "game/worksheet.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: writesheet FICHE.HTML OUTPUT STYLE\n");
        return 2;
    }
    std::string page;
    if (!readText(argv[1], page)) {
        std::fprintf(stderr, "writesheet: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!fill(page, "<title></title>", "<title>" + escaped(sheetTitle) + "</title>") || !fillSecurityPolicy(page)) {
        std::fprintf(stderr, "writesheet: %s lacks the place of the title or of the security policy\n", argv[1]);
        return 1;
    }
    if (!writeText(argv[2], page) || !writeText(argv[3], sheetStyle())) {
        std::fprintf(stderr, "writesheet: cannot write %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}

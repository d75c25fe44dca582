// Writes the site's enseignant.html: the page as written, with a field for each of the
// teacher's settings filled in from the game's own table of settings, so that the page
// offers exactly the names and values the game takes.
#include "pagetext.h"

#include "game/settings.h"

#include <cstdio>
#include <string>

namespace {

std::string field(const SettingInfo& info)
{
    const std::string name(info.name);
    std::string out = "<fieldset data-name=\"" + name + "\" data-refusal=\"" + escaped(choicesLine(info))
                      + "\"><legend>" + escaped(info.caption) + "</legend>\n";
    if (info.choices.empty()) {
        // The code: letters and digits, as many as the game takes (the page cuts a longer one
        // and says so), read in capitals.
        out += "<input type=\"text\" id=\"" + name + "\" data-longest=\"" + std::to_string(longestCode)
               + "\" pattern=\"" + escaped(codePattern) + "\" data-capitals autocomplete=\"off\" spellcheck=\"false\" aria-label=\""
               + escaped(info.caption) + "\" aria-describedby=\"shortened\" placeholder=\"" + escaped(info.defaultValue)
               + "\">\n<p id=\"shortened\" role=\"status\" hidden>" + escaped(codeShortenedLine()) + "</p>\n";
    }
    for (std::size_t i = 0; i < info.choices.size(); ++i) {
        const SettingChoice& choice = info.choices[i];
        // As written the page shows the defaults: every level, or the first choice.
        const bool checked = info.several || i == 0;
        out += std::string("<label><input type=\"") + (info.several ? "checkbox" : "radio") + "\" name=\"" + name
               + "\" value=\"" + escaped(choice.value) + "\"" + (checked ? " checked" : "") + "> "
               + escaped(choice.caption) + "</label>\n";
    }
    return out + "</fieldset>\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: writeteacher ENSEIGNANT.HTML OUTPUT\n");
        return 2;
    }
    std::string page;
    if (!readText(argv[1], page)) {
        std::fprintf(stderr, "writeteacher: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string fields;
    for (const SettingInfo& info : settingInfos())
        fields += field(info);
    const std::string command = "<code id=\"command\" data-program=\"" + escaped(programCommand) + "\" data-prefix=\""
                                + escaped(optionPrefix) + "\" data-separator=\"" + escaped(optionSeparator)
                                + "\"></code>";
    if (!fill(page, "<form id=\"settings\"></form>", "<form id=\"settings\">\n" + fields + "</form>")
        || !fill(page, "<code id=\"command\"></code>", command)
        || !fillSecurityPolicy(page)) {
        std::fprintf(stderr, "writeteacher: %s lacks the place of the settings, the command or the security policy\n",
                     argv[1]);
        return 1;
    }
    if (!writeText(argv[2], page)) {
        std::fprintf(stderr, "writeteacher: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

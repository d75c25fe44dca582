// Writes the site's enseignant.html: the page as written, with a field for each of the
// teacher's settings filled in from the game's own table of settings, so that the page
// offers exactly the names and values the game takes.
#include "pagetext.h"

#include "game/ideanotes.h"
#include "game/resultcode.h"
#include "game/scorm.h"
#include "game/settings.h"
#include "game/worksheet.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace {

std::string field(const SettingInfo& info)
{
    const std::string name(info.name);
    const std::string follows = info.name == readAloudFollowsAids.setting
                                    ? "\" data-follows=\"" + std::string(readAloudFollowsAids.follows)
                                    : "";
    std::string out = "<fieldset data-name=\"" + name + follows + "\" data-refusal=\"" + escaped(choicesLine(info))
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

// What a SCORM package adds to the settings: the mastery score, out of 100 as the score is
// sent, and which series' score the platform keeps.
std::string scormFields()
{
    const std::string maximum = std::to_string(scormScoreMax);
    std::string out = "<fieldset data-refusal=\"Note de réussite\u00a0: un nombre entier de 0 à " + maximum
                      + ", ou rien.\"><legend>Note de réussite, sur " + maximum
                      + " (facultative)</legend>\n<input type=\"number\" id=\"mastery\" min=\"0\" max=\"" + maximum
                      + "\" step=\"1\" inputmode=\"numeric\" aria-label=\"Note de réussite, sur " + maximum
                      + "\">\n</fieldset>\n";
    const std::string name(keptScoreSetting);
    out += "<fieldset data-name=\"" + name + "\"><legend>La note envoyée quand l'élève fait plusieurs séries</legend>\n";
    for (std::size_t i = 0; i < keptScoreChoices.size(); ++i) {
        out += "<label><input type=\"radio\" name=\"" + name + "\" value=\"" + escaped(keptScoreChoices[i].value) + "\""
               + (i == 0 ? " checked" : "") + "> " + escaped(keptScoreChoices[i].caption) + "</label>\n";
    }
    return out + "</fieldset>\n";
}

// The class's table: a column a question, and the form of the code it reads.
std::string questionColumns()
{
    std::string out;
    for (int i = 1; i <= questionsPerSeries; ++i)
        out += "<th>Q" + std::to_string(i) + "</th>";
    return out;
}

std::string classTable()
{
    return "<table id=\"class\" data-version=\"" + escaped(resultCodeVersion) + "\" data-separator=\""
           + escaped(std::string(1, resultCodeSeparator)) + "\" data-idea-separator=\""
           + escaped(std::string(1, resultCodeIdeaSeparator)) + "\">";
}

// The ideas' names, by their numbers in the code.
std::string ideaNames()
{
    nlohmann::json names = nlohmann::json::array();
    for (int i = 0; i < ideaCount; ++i)
        names.push_back(std::string(ideaName(static_cast<Idea>(i))));
    return names.dump();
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
        || !fill(page, "<form id=\"scorm\"></form>", "<form id=\"scorm\">\n" + scormFields() + "</form>")
        || !fill(page, "<th id=\"questions\"></th>", questionColumns()) || !fill(page, "<table id=\"class\">", classTable())
        || !fill(page, "<script type=\"application/json\" id=\"ideas\"></script>",
                 "<script type=\"application/json\" id=\"ideas\">" + ideaNames() + "</script>")
        || !fill(page, "<button id=\"make-package\" type=\"button\">",
                 "<button id=\"make-package\" type=\"button\" data-file=\"" + escaped(scormPackageFile) + "\">")
        || !fill(page, "<button id=\"csv\" type=\"button\">",
                 "<button id=\"csv\" type=\"button\" data-file=\"" + escaped(classTableFile) + "\">")
        || !fill(page, "<p id=\"sheet-needs\"></p>", "<p id=\"sheet-needs\">" + escaped(sheetNeeds) + ".</p>")
        || !fill(page, "<button id=\"print-sheet\" type=\"button\">",
                 "<button id=\"print-sheet\" type=\"button\" data-without-key=\"" + std::string(keyOption) + "="
                     + std::string(withoutKey) + "\">")
        || !fillSecurityPolicy(page)) {
        std::fprintf(stderr, "writeteacher: %s lacks the place of the settings, the command, the SCORM package's fields, the class's table, the buttons' file names, the sheet's button or the security policy\n",
                     argv[1]);
        return 1;
    }
    if (!writeText(argv[2], page)) {
        std::fprintf(stderr, "writeteacher: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

// The ten questions a series code gives, as the game draws them, one line per code, level
// and kinds: built for the desktop and for the browser, their lines must be the same.
// With CODE LEVEL KINDS as arguments, that one line only.
#include "fakeview.h"

#include "game/settings.h"
#include "model/decimaltext.h"

#include <cstdio>
#include <string>

namespace {

std::string seriesLine(const std::string& code, const std::string& level, const std::string& kinds)
{
    const ParsedSettings parsed = parseSettings({{"serie", code}, {"niveaux", level}, {"questions", kinds}});
    if (!parsed.error.empty())
        return parsed.error;
    // Whatever the clock says: the code alone decides.
    ControllerOnFakeView game(12345, parsed.settings);
    game.departClick();
    std::string line = code + " " + level + " " + kinds + ":";
    for (int i = 1; i <= questionsPerSeries; ++i) {
        const Question& q = game.state().series[i];
        line += std::string(" ") + (q.isPlacing() ? "P" : "L") + std::to_string(q.shift) + "/"
                + abscissaText(q, game.state().level);
    }
    return line;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4) {
        std::puts(seriesLine(argv[1], argv[2], argv[3]).c_str());
        return 0;
    }
    for (const char* code : {"CM2B", "A", "ECOLE2026", "Z9Z9Z9Z9Z9Z9"}) {
        for (const char* level : {"1", "2", "3"}) {
            for (const char* kinds : {"melange", "placer", "lire"})
                std::puts(seriesLine(code, level, kinds).c_str());
        }
    }
    return 0;
}

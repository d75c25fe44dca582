// The answer box's reading, for any text a pupil may type on any question of any level: the
// right reading is accepted and every other text refused, and the line under a refused one
// (with the idea it shows, or the plain comparison) claims nothing false, is well-formed
// UTF-8 and keeps to its room.
#include "fuzzcheck.h"

#include "explanationclaims.h"

#include "game/explanation.h"
#include "model/decimaltext.h"
#include "model/random.h"
#include "model/series.h"

namespace {

void checkLine(const std::string& line, const Question& q, Level level, const std::string& typed)
{
    const std::string where = " (typed « " + typed + " », right " + abscissaText(q, level) + ")";
    fuzz::check(!line.empty(), "a refused reading is explained" + where);
    fuzz::check(fuzz::validUtf8(line), "the line is well-formed UTF-8: " + line + where);
    fuzz::check(fuzz::characters(line) <= longestExplanation, "the line keeps to its room: " + line + where);
    for (const std::string& claim : claims::falseClaims(q, level, typed, line))
        fuzz::check(false, claim + where);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const auto level = static_cast<Level>(1 + mode % 3);
    RandomEngine random(input.word());
    Question q;
    drawPosition(q, level, random);
    const std::string right = abscissaText(q, level);
    fuzz::check(readingIsRight(right, q, level), "the right reading " + right + " is accepted");

    // The text typed, or (one input in two) the right reading with the input put into it:
    // a reading changed in one place.
    std::string typed(input.rest());
    if (mode & 0x80) {
        const std::size_t at = std::min<std::size_t>(typed.empty() ? 0 : static_cast<std::uint8_t>(typed[0]), right.size());
        typed = right.substr(0, at) + (typed.empty() ? "" : typed.substr(1)) + right.substr(std::min(at + (mode & 0x40 ? 1 : 0), right.size()));
    }
    const bool accepted = readingIsRight(typed, q, level);
    fuzz::check(accepted == (typed == right), "« " + typed + " » is accepted only when it is " + right);
    if (accepted)
        return 0;
    checkLine(explainReading(typed, q, level), q, level, typed);
    checkLine(readingExplanation(typed, q.target, level), q, level, typed);
    return 0;
}

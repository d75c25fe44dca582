// A placing left on any graduation of the line, or a pixel either side of it as the slider
// may leave A, on any question of any level: the line under a wrong placing (with the idea
// it shows, or the plain distance) claims nothing false, is well-formed UTF-8 and keeps to
// its room.
#include "fuzzcheck.h"

#include "explanationclaims.h"

#include "game/explanation.h"
#include "model/decimaltext.h"
#include "model/geometry.h"
#include "model/random.h"
#include "model/series.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const auto level = static_cast<Level>(1 + input.byte() % 3);
    RandomEngine random(input.word());
    Question q;
    drawPosition(q, level, random);
    q.placement = 1;
    // The graduation A was left on, in steps from the first labelled tick's home, as drawn.
    const int firstDrawn = -4;
    const int step = firstDrawn + input.byte() % graduationCount;
    const int pixel = input.byte() % 3 - 1;
    const int placed = static_cast<int>(q.target) + step - targetStep(q);
    if (placed < 0 || step == targetStep(q))
        return 0;
    Question answered = q;
    answered.target = static_cast<std::uint16_t>(placed);
    const std::string answer = abscissaText(answered, level);
    const int markerLeft = markerBase + minorStepPixels * step + pixel;
    const std::string where = " (A left on " + answer + ", right " + abscissaText(q, level) + ")";
    for (const std::string& line : {explainPlacing(markerLeft, q, level), placingExplanation(markerLeft, q)}) {
        fuzz::check(!line.empty(), "a wrong placing is explained" + where);
        fuzz::check(fuzz::validUtf8(line), "the line is well-formed UTF-8: " + line + where);
        fuzz::check(fuzz::characters(line) <= longestExplanation, "the line keeps to its room: " + line + where);
        for (const std::string& claim : claims::falseClaims(q, level, answer, line))
            fuzz::check(false, claim + where);
    }
    return 0;
}

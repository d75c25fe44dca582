// The tests' build of the page: its series drawn from the seed its address names (?seed=N),
// the same on every run, the game's state handed to the tests when they ask
// (window.virgolande.state()), and a clock of clicks the tests move on by the time a pupil
// would let pass (window.virgolande.advanceInputClock(ms)), so that they need not wait out
// the double-click interval between two deliberate clicks. The published page has none.
#include "../pagesetup.h"

#include "game/gamecontroller.h"
#include "model/decimaltext.h"
#include "model/geometry.h"
#include "model/random.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <string>

extern "C" {
// The seed named in the address, or -1.
int vg_addressSeed();
void vg_publish(const char* json);
}

namespace {

class AddressSeededRandom final : public RandomSource {
public:
    void seedRandom() override
    {
        const int seed = vg_addressSeed();
        if (seed < 0)
            m_engine.seedRandom();
        else
            m_engine.seed(static_cast<std::uint32_t>(seed));
    }

    std::uint16_t below(std::uint16_t range) override { return m_engine.below(range); }

private:
    RandomEngine m_engine;
};

// How far the tests have moved the clicks' clock on.
double inputClockAhead = 0;

const char* phaseName(Phase phase)
{
    switch (phase) {
    case Phase::choosingLevel: return "choosingLevel";
    case Phase::ready: return "ready";
    case Phase::asking: return "asking";
    case Phase::correcting: return "correcting";
    }
    return "";
}

} // namespace

RandomSource& pageRandom()
{
    static AddressSeededRandom random;
    return random;
}

bool buildsOwnParameter(std::string_view name)
{
    return name == "seed";
}

double pageInputTime(double time)
{
    return time < 0 ? time : time + inputClockAhead;
}

extern "C" EMSCRIPTEN_KEEPALIVE void vg_advanceInputClock(double milliseconds)
{
    inputClockAhead += milliseconds;
}

extern "C" EMSCRIPTEN_KEEPALIVE void vg_state()
{
    const GameController* game = pageGame();
    if (!game)
        return;
    const GameState& state = game->state();
    nlohmann::json json{
        {"phase", phaseName(state.phase)},
        {"inSeries", state.phase == Phase::asking || state.phase == Phase::correcting},
        {"level", static_cast<int>(state.level)},
        {"question", state.questionIndex},
        {"score", state.score},
        {"indicator", state.indicator == Indicator::green ? "green" : "red"},
        {"messageOpen", state.messageOpen()},
    };
    if (state.questionIndex >= 1) {
        const Question& q = game->currentQuestion();
        json["placing"] = q.isPlacing();
        json["targetLeft"] = targetLeft(q);
        json["shift"] = q.shift;
        json["abscissa"] = abscissaText(q, state.level);
    }
    vg_publish(json.dump().c_str());
}

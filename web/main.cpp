// The browser edition: the page's script starts this once the page is laid out.
#include "page.h"
#include "webview.h"

#include "game/clickguard.h"
#include "game/control.h"
#include "game/placement.h"
#include "game/settings.h"
#include "model/random.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

// The clock seeds the series, unless the page's address names a seed (?seed=N), which
// replays the same series: the tests' way to know the questions in advance.
class PageRandom final : public RandomSource {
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

// The teacher's settings in the page's address. A bad one is said on the page, which then
// plays as if none were given.
Settings addressSettings()
{
    std::string query(static_cast<std::size_t>(vg_addressQueryLength()) + 1, '\0');
    vg_copyAddressQuery(query.data(), static_cast<int>(query.size()));
    query.pop_back();
    SettingPairs pairs = queryPairs(query);
    // The seed is the tests' (PageRandom), not a teacher's setting.
    std::erase_if(pairs, [](const auto& pair) { return pair.first == "seed"; });
    const ParsedSettings parsed = parseSettings(pairs);
    if (!parsed.error.empty())
        vg_showSettingsError(parsed.error.c_str());
    return parsed.settings;
}

WebView* view = nullptr;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vg_event(int control, double time)
{
    if (view && control >= 0 && control < controlCount)
        view->controlEvent(static_cast<Control>(control), time);
}

extern "C" EMSCRIPTEN_KEEPALIVE int vg_buttonPress(int control, double time)
{
    return !view || !ClickGuard::guards(static_cast<Control>(control)) || view->buttonPress(time);
}

// The pupil's pointer in design pixels: phase 0 press, 1 move, 2 release, 3 taken away by
// the browser; with the browser's drag distance and a finger's least target at the page's
// scale. Returns 1 when the game takes the press.
extern "C" EMSCRIPTEN_KEEPALIVE int vg_pointer(int phase, int kind, int id, double x, double y, double dragDistance,
                                               double leastTarget)
{
    if (!view)
        return 0;
    Placement& placement = view->placement();
    const Pointer pointer{static_cast<PointerKind>(kind), id, x, y};
    switch (phase) {
    case 0:
        placement.setDragDistance(dragDistance);
        placement.setLeastTarget(leastTarget);
        return placement.press(pointer);
    case 1: return placement.move(pointer);
    case 2: return placement.release(pointer);
    default:
        placement.cancel();
        return 1;
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE int vg_cursor(double x, double y)
{
    return view ? static_cast<int>(view->placement().cursorAt(x, y)) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int vg_wheel(double x, double y, int notches)
{
    return view && view->placement().wheel(x, y, notches);
}

extern "C" EMSCRIPTEN_KEEPALIVE int vg_key(int key, int control)
{
    return view && view->placement().key(static_cast<SliderKey>(key), control != 0);
}

// Read-only: the page asks when someone wants to know (window.virgolande.state()).
extern "C" EMSCRIPTEN_KEEPALIVE void vg_state()
{
    if (view)
        view->publishState();
}

int main()
{
    static PageRandom random;
    static WebView page(random, addressSettings());
    view = &page;
    vg_ready();
    return 0;
}

// The browser edition: the page's script starts this once the page is laid out.
#include "page.h"
#include "webview.h"

#include "game/control.h"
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

extern "C" EMSCRIPTEN_KEEPALIVE void vg_event(int control)
{
    if (view && control >= 0 && control < controlCount)
        view->controlEvent(static_cast<Control>(control));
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

// The browser edition: the page's script starts this once the page is laid out.
#include "page.h"
#include "webview.h"

#include "game/control.h"
#include "model/random.h"

#include <emscripten/emscripten.h>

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
    static WebView page(random);
    view = &page;
    vg_ready();
    return 0;
}

// The browser edition: the page's script starts this once the page is laid out. The page
// hands every click, pointer and key of the pupil's to the game here, in design pixels.
#include "address.h"
#include "page.h"
#include "pagesetup.h"
#include "webview.h"

#include "game/control.h"
#include "game/input.h"
#include "game/settings.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

namespace {

// The teacher's settings in the page's address. A bad one is said on the page, which then
// plays as if none were given.
Settings addressSettings()
{
    SettingPairs pairs = queryPairs(addressQuery());
    std::erase_if(pairs, [](const auto& pair) { return buildsOwnParameter(pair.first); });
    const ParsedSettings parsed = parseSettings(pairs);
    if (!parsed.error.empty())
        vg_showSettingsError(parsed.error.c_str());
    return parsed.settings;
}

WebView* view = nullptr;

std::optional<Control> control(int number)
{
    if (number < 0 || number >= controlCount)
        return std::nullopt;
    return static_cast<Control>(number);
}

} // namespace

// A click on a control: by a pointer at `time` (milliseconds), by a key with a negative time.
extern "C" EMSCRIPTEN_KEEPALIVE void vg_event(int number, double time)
{
    if (const auto clicked = control(number); view && clicked)
        view->game().click(*clicked, pageInputTime(time));
}

extern "C" EMSCRIPTEN_KEEPALIVE int vg_buttonPress(int number, double time)
{
    const auto pressed = control(number);
    return !view || !pressed || view->game().buttonPress(*pressed, pageInputTime(time));
}

// The pupil's pointer in design pixels, in the game's phases; with the browser's drag
// distance and a finger's least target at the page's scale. Returns 1 when the game takes it.
extern "C" EMSCRIPTEN_KEEPALIVE int vg_pointer(int phase, int kind, int id, double x, double y, double dragDistance,
                                               double leastTarget)
{
    if (!view)
        return 0;
    GameController& game = view->game();
    if (static_cast<PointerPhase>(phase) == PointerPhase::press) {
        game.setDragDistance(dragDistance);
        game.setLeastTarget(leastTarget);
    }
    return game.pointer(static_cast<PointerPhase>(phase), {static_cast<PointerKind>(kind), id, x, y});
}

extern "C" EMSCRIPTEN_KEEPALIVE int vg_cursor(double x, double y)
{
    return view ? static_cast<int>(view->game().cursorAt(x, y)) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int vg_wheel(double x, double y, int notches)
{
    return view && view->game().wheel(x, y, notches);
}

// A key in the game's numbers, with the control that has the keyboard (or -1).
extern "C" EMSCRIPTEN_KEEPALIVE int vg_key(int key, int ctrl, int focus)
{
    return view && view->game().key(static_cast<Key>(key), ctrl != 0, control(focus));
}

// The browser has, or no longer has, a French voice.
extern "C" EMSCRIPTEN_KEEPALIVE void vg_voices(int frenchVoice)
{
    if (view)
        view->game().voicesChanged(frenchVoice != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void vg_messageOk()
{
    if (view)
        view->game().messageOk();
}

const GameController* pageGame()
{
    return view ? &view->game() : nullptr;
}

int main()
{
    static WebView page(pageRandom(), addressSettings());
    view = &page;
    page.FormCreate();
    vg_ready();
    return 0;
}

#include "webview.h"

#include "page.h"

#include "game/aids.h"
#include "game/controltable.h"
#include "game/eventbindings.h"
#include "game/seriesreport.h"
#include "model/decimaltext.h"
#include "model/geometry.h"
#include "model/random.h"

#include <string>
#include <utility>

namespace {

const char* const windowCaption = "VIRGOLANDE";

int index(Control control)
{
    return static_cast<int>(control);
}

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

WebView::WebView(RandomSource& random, Settings settings)
    : m_random(random)
    , m_game(*this, random, std::move(settings))
    , m_placement(m_game, *this)
{
    // The page holds the controls already, built from the same table (writepage).
    showPrecision(Indicator::red);
    if (m_game.settings().aids)
        vg_setJarMarks(jarMarks);
    FormCreate();
    m_game.start();
}

void WebView::FormCreate()
{
    m_random.seedRandom();
}

void WebView::controlEvent(Control control, double time)
{
    if (time >= 0 && ClickGuard::guards(control))
        m_clickGuard.clicked(time);
    for (const Binding& binding : bindings) {
        if (binding.control == control)
            (m_game.*binding.handler)();
    }
}

void WebView::setShown(Control control, bool visible)
{
    vg_setVisible(index(control), visible);
}

void WebView::setLeft(Control control, int left)
{
    vg_setLeft(index(control), left);
}

int WebView::left(Control control) const
{
    return vg_left(index(control));
}

void WebView::setText(Control control, const std::string& text)
{
    vg_setText(index(control), text.c_str());
}

std::string WebView::text(Control control) const
{
    std::string text(static_cast<std::size_t>(vg_textLength(index(control))), '\0');
    // The page writes a terminating zero after the text.
    text.push_back('\0');
    vg_copyText(index(control), text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

void WebView::setPosition(Control control, int position)
{
    // Like the pupil's moves, a change of the slider's position by the game notifies.
    if (vg_setPosition(index(control), position) && control == Control::potard)
        m_game.potardChange();
}

int WebView::position(Control control) const
{
    return vg_position(index(control));
}

void WebView::setChecked(Control control, bool checked)
{
    vg_setChecked(index(control), checked);
}

void WebView::giveFocus(Control control)
{
    vg_focus(index(control));
}

void WebView::setIndicator(Indicator colour)
{
    showPrecision(colour);
}

void WebView::showPrecision(Indicator colour)
{
    if (m_indicatorShown == colour)
        return;
    m_indicatorShown = colour;
    const std::string disc = precisionName(discNamePrefix, colour);
    const std::string slider = precisionName(sliderNamePrefix, colour);
    vg_setIndicator(colour == Indicator::green, disc.c_str(), slider.c_str());
}

void WebView::showMessage(const std::string& text)
{
    // Suspends the game's handler until the pupil presses OK; nothing else on the page acts meanwhile.
    vg_showMessage(windowCaption, text.c_str(), messagePlace.left, messagePlace.top, messagePlace.width,
                   messagePlace.height);
}

void WebView::showReport(const std::vector<std::string>& lines)
{
    vg_showReport(std::string(reportTitle).c_str(), std::string(reportPrint).c_str(), std::string(reportClose).c_str(),
                  jsonArray(lines).c_str());
}

void WebView::seriesFinished()
{
    std::string mastery(static_cast<std::size_t>(vg_masteryScoreLength()), '\0');
    vg_copyMasteryScore(mastery.data(), static_cast<int>(mastery.size()) + 1);
    vg_seriesFinished(m_game.scormFigures(mastery).c_str());
}

void WebView::closeWindow()
{
    vg_close();
}

void WebView::publishState() const
{
    const GameState& state = m_game.state();
    std::string json = "{\"phase\":\"" + std::string(phaseName(state.phase)) + "\"";
    // A series under way is not left by accident: the page asks before it goes.
    json += std::string(",\"inSeries\":")
            + (state.phase == Phase::asking || state.phase == Phase::correcting ? "true" : "false");
    json += ",\"level\":" + std::to_string(static_cast<int>(state.level));
    json += ",\"question\":" + std::to_string(state.questionIndex);
    json += ",\"score\":" + std::to_string(state.score);
    json += std::string(",\"indicator\":\"") + (state.indicator == Indicator::green ? "green" : "red") + "\"";
    if (state.questionIndex >= 1) {
        const Question& q = m_game.currentQuestion();
        json += std::string(",\"placing\":") + (q.isPlacing() ? "true" : "false");
        json += ",\"targetLeft\":" + std::to_string(targetLeft(q));
        json += ",\"shift\":" + std::to_string(q.shift);
        json += ",\"abscissa\":\"" + abscissaText(q, state.level) + "\"";
    }
    json += "}";
    vg_publish(json.c_str());
}

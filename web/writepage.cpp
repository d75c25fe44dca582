// Writes the site's index.html and its stage.css: the page as written, with the controls
// filled in as elements and the drawings as data, so that the page draws the level choice
// and takes the pupil's first click before the rest of its script and the game's code
// have loaded; the controls' places and the design's numbers as a style sheet, as the
// page's security policy takes no style written into the page. Everything comes from the
// same table and drawings as the desktop's.
#include "page.h"
#include "pagetext.h"

#include "assets/drawing.h"
#include "game/aids.h"
#include "game/clickguard.h"
#include "game/controltable.h"
#include "game/gamecontroller.h"
#include "game/identity.h"
#include "game/input.h"
#include "game/palette.h"
#include "game/placement.h"
#include "game/speech.h"
#include "model/geometry.h"
#include "model/series.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <array>
#include <cstdio>
#include <utility>
#include <string>

namespace {

using enum ControlKind;

std::string accessibleNameOf(Control control)
{
    for (const AccessibleName& entry : accessibleNames) {
        if (entry.control == control)
            return std::string(entry.name);
    }
    return {};
}

bool inTabOrder(Control control)
{
    return std::find(tabOrder.begin(), tabOrder.end(), control) != tabOrder.end();
}

// A drawing flattened for the page: its width and height, then per shape its kind
// (0 rectangle, 1 polygon), its colour, its number of points, then the points' x and y.
nlohmann::json flattened(const Drawing& drawing)
{
    nlohmann::json numbers = nlohmann::json::array();
    for (const Shape& shape : drawing.shapes) {
        numbers.insert(numbers.end(), {shape.kind == Shape::Kind::rectangle ? 0 : 1, shape.colour.red,
                                       shape.colour.green, shape.colour.blue, shape.points.size()});
        for (const Point& point : shape.points)
            numbers.insert(numbers.end(), {point.x, point.y});
    }
    return numbers;
}

// The class of a control's element, which the page's style and script go by.
const char* kindName(ControlKind kind)
{
    switch (kind) {
    case image: return "image";
    case label: return "label";
    case shape: return "shape";
    case radioGroup: return "radioGroup";
    case radioButton: return "radioButton";
    case button: return "button";
    case trackbar: return "trackbar";
    case progressBar: return "progressBar";
    case edit: return "edit";
    }
    return "";
}

// The names of the level choice's buttons: placed over its frame as on the desktop, yet
// one group for screen readers.
std::string radioNames()
{
    std::string names;
    for (const ControlRow& row : controlTable) {
        if (row.kind == radioButton)
            names += (names.empty() ? "" : " ") + std::string(row.name);
    }
    return names;
}

// One control as an element of the page, at its design place, with its roles and texts;
// the page's script gives it its behaviour. Written into the page rather than made by a
// script, so that the browser draws the start as soon as it has read the page.
std::string element(const ControlRow& row)
{
    const std::string name(row.name);
    const std::string accessibleName = accessibleNameOf(row.control);
    // The welcome text is the page's heading, drawn as the other labels.
    const bool heading = row.control == Control::welcome;
    const char* tag = heading ? "h1"
                      : row.kind == image ? "canvas"
                      : row.kind == button ? "button"
                      : row.kind == edit ? "input"
                                         : "div";
    std::string out = std::string("<") + tag + " id=\"" + name + "\" data-name=\"" + name + "\" class=\""
                      + kindName(row.kind) + (wrapsText(row.control) ? " wrapped" : "") + "\"";
    const auto attribute = [&](std::string_view key, const std::string& value) {
        out += " " + std::string(key) + "=\"" + escaped(value) + "\"";
    };
    // The slider and the jar: a value from 0 to their maximum, 0 at start.
    const auto range = [&](const char* role, int maximum) {
        attribute("role", role);
        attribute("aria-valuemin", "0");
        attribute("aria-valuemax", std::to_string(maximum));
        attribute("aria-valuenow", "0");
    };
    switch (row.kind) {
    case image:
        if (accessibleName.empty())
            attribute("aria-hidden", "true");
        else
            attribute("role", "img");
        break;
    case shape: attribute("role", "img"); break;
    case radioGroup:
        attribute("role", "radiogroup");
        attribute("aria-labelledby", name + "-caption");
        attribute("aria-owns", radioNames());
        break;
    case radioButton:
        attribute("role", "radio");
        attribute("aria-checked", "false");
        break;
    case button: attribute("type", "button"); break;
    case trackbar:
        range("slider", sliderMaximum);
        attribute("aria-orientation", "horizontal");
        break;
    case progressBar: range("progressbar", questionsPerSeries); break;
    case edit:
        attribute("type", "text");
        attribute("autocomplete", "off");
        attribute("spellcheck", "false");
        attribute("autocapitalize", "off");
        // A decimal keypad on a tablet, rather than the whole keyboard.
        attribute("inputmode", "decimal");
        // Named by the question above it, which the correction rewrites.
        attribute("aria-labelledby", "consigne");
        break;
    case label: break;
    }
    if (!accessibleName.empty())
        attribute("aria-label", accessibleName);
    // A screen reader says what explains a correction as it comes.
    if (std::find(announcedControls.begin(), announcedControls.end(), row.control) != announcedControls.end())
        attribute("aria-live", "polite");
    if (!row.hint.empty())
        attribute("title", std::string(row.hint));
    // The keyboard goes by the page's order (controls()); the elements that are not
    // focusable by themselves are made so, those out of the keyboard's order are kept out.
    if (row.kind == radioButton || row.kind == button || row.kind == trackbar || row.kind == edit) {
        if (!inTabOrder(row.control))
            attribute("tabindex", "-1");
        else if (row.kind == radioButton || row.kind == trackbar)
            attribute("tabindex", "0");
    }
    if (!row.visible)
        out += " hidden";
    out += ">";
    switch (row.kind) {
    case label:
    case radioButton:
    case button:
        // A button's picture is drawn on a canvas, as the images are.
        out += buttonArtwork(row.control) ? "<canvas aria-hidden=\"true\"></canvas>" : escaped(row.text);
        break;
    case radioGroup:
        out += "<span class=\"caption\" id=\"" + name + "-caption\">" + escaped(row.text) + "</span>";
        break;
    // The thumb's size and place come with the design's constants (constants()).
    case trackbar: out += "<div class=\"channel\"></div><div class=\"thumb\"></div>"; break;
    case progressBar: out += "<div></div>"; break;
    case image:
    case shape:
    case edit: break;
    }
    return out + (row.kind == edit ? "\n" : std::string("</") + tag + ">\n");
}

std::string hex(Rgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

std::string cssColour(Rgb colour)
{
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue)
           + ")";
}

// The least size of a text in CSS pixels, whatever the page's scale (on a phone held sideways
// too); and the stage's smallest text (a teacher's setting refused), in design pixels.
constexpr int readableTextPixels = 9;
constexpr int smallestTextPixels = refusalTextPixels;

// The level rows as the table places them, and as far apart as a finger's target at the
// page's least scale (where its smallest text is just readable), and a design pixel more for
// the browser's rounding to whole pixels.
constexpr int levelRowPitch = controlRow(Control::level2).top - controlRow(Control::level1).top;
constexpr int spreadLevelRowPitch = (leastTouchTarget * smallestTextPixels + readableTextPixels - 1) / readableTextPixels + 1;

// A length in design pixels, laid out at the page's scale (--px): the texts' sizes are then
// the sizes they are drawn at, which a browser's minimum font size compares with.
std::string designPixels(int length)
{
    return "calc(" + std::to_string(length) + " * var(--px))";
}

// What the page's style takes from the game: the design's size and text size, the slider's
// thumb, centred on A's cross, and the colours of the window, the thumb and the disc.
std::string constants()
{
    std::string out = ":root { --design-width: " + designPixels(designWidth) + "; --design-height: "
                      + designPixels(designHeight) + "; --design-text: " + designPixels(designTextPixels)
                      + "; --thumb-width: " + designPixels(2 * thumbHalfWidth) + "; --thumb-left: " + designPixels(-thumbHalfWidth) + "; --touch-target: "
                      + std::to_string(leastTouchTarget) + "px; --smallest-text: " + std::to_string(smallestTextPixels) + ";";
    const auto colour = [&](const char* name, Rgb rgb) { out += std::string(" --") + name + ": " + cssColour(rgb) + ";"; };
    colour("window-face", windowFace);
    colour("refusal-text", refusalText);
    colour("disc-red", discRed);
    colour("disc-green", discGreen);
    for (const auto& [state, colours] : {std::pair{"rest", thumbAtRest}, std::pair{"keyboard", thumbWithKeyboard}}) {
        colour(("thumb-" + std::string(state) + "-face").c_str(), colours.face);
        colour(("thumb-" + std::string(state) + "-edge").c_str(), colours.edge);
        colour(("thumb-" + std::string(state) + "-rim").c_str(), colours.notchRim);
    }
    return out + " }";
}

// The settings whose mere presence in the address holds controls back from the start.
nlohmann::json heldBySettings()
{
    nlohmann::json names = nlohmann::json::array();
    for (const StartShape& shape : startShapes)
        names.push_back(shape.setting);
    return names;
}

// What the page's script takes from the game: the design's size, the numbers the game
// gives the keys (by the browser's names, the keypad's by its place), the phases and kinds of
// pointer and the cursors (the browser's names for them), A's cross; and the page's least sizes.
std::string design()
{
    const auto code = [](auto value) { return static_cast<int>(value); };
    nlohmann::json names = nlohmann::json::array();
    for (const ControlRow& row : controlTable)
        names.push_back(row.name);
    const nlohmann::json json{
        {"width", designWidth},
        {"height", designHeight},
        {"controls", names},
        {"keys",
         {{"ArrowLeft", code(Key::left)}, {"ArrowRight", code(Key::right)}, {"ArrowDown", code(Key::down)},
          {"ArrowUp", code(Key::up)}, {"PageDown", code(Key::pageDown)}, {"PageUp", code(Key::pageUp)},
          {"Home", code(Key::home)}, {"End", code(Key::end)}, {"F1", code(Key::help)}, {"l", code(Key::listen)},
          {"L", code(Key::listen)}}},
        {"codes", {{"NumpadDecimal", code(Key::keypadDecimal)}}},
        {"pointerPhases",
         {{"press", code(PointerPhase::press)}, {"move", code(PointerPhase::move)},
          {"release", code(PointerPhase::release)}, {"cancel", code(PointerPhase::cancel)}}},
        {"pointers",
         {{"mouse", code(PointerKind::mouse)}, {"pen", code(PointerKind::pen)}, {"touch", code(PointerKind::touch)}}},
        {"cursors", {{"default", code(Cursor::arrow)}, {"ew-resize", code(Cursor::horizontalMove)}}},
        {"dragDistance", defaultDragDistance},
        {"doubleClickInterval", ClickGuard::defaultInterval},
        {"readableText", readableTextPixels},
        {"touchTarget", leastTouchTarget},
        {"levelRowPitch", levelRowPitch},
        {"crossCentre", markerCrossCentre},
        {"speakingPace", speakingPace},
        {"heldBySettings", heldBySettings()},
        {"platformSessions",
         {{"none", platformNone}, {"open", platformOpen}, {"reopened", platformReopened}, {"refused", platformRefused}}},
    };
    return json.dump();
}

// The controls in the page's order, which the keyboard and a screen reader follow: those
// the keyboard never visits in the table's order, then the keyboard's order. While the
// welcome text is hidden, the page's title, unseen, is its heading.
std::string controls(const std::string& title)
{
    std::string out;
    for (const ControlRow& row : controlTable) {
        if (!inTabOrder(row.control))
            out += element(row);
        if (row.control == Control::welcome)
            out += "<h1 class=\"pagename\">" + title + "</h1>\n";
    }
    for (const Control control : tabOrder)
        out += element(controlRow(control));
    return out;
}

// Each control's place and size in design pixels, and its stacking: the table's order,
// later controls over earlier ones, whatever the page's order.
std::string places()
{
    std::string out;
    int layer = 0;
    for (const ControlRow& row : controlTable) {
        out += "#" + std::string(row.name) + " { left: " + designPixels(row.left) + "; top: "
               + designPixels(row.top) + "; height: " + designPixels(row.height) + ";"
               + (row.kind != label || wrapsText(row.control) ? " width: " + designPixels(row.width) + ";" : "")
               + " z-index: " + std::to_string(++layer) + "; }\n";
        if (const std::optional<Artwork> artwork = buttonArtwork(row.control)) {
            const Drawing drawing = artworkDrawing(*artwork);
            out += "#" + std::string(row.name) + " canvas { width: " + designPixels(drawing.width)
                   + "; height: " + designPixels(drawing.height) + "; }\n";
        }
    }
    return out;
}

// What a teacher's setting in the address may take from the start is not drawn before the
// game has read it (the page holds it back: .hold-<setting>); and where a setting the game
// could not take is said.
std::string settingsShaped()
{
    std::string held;
    for (const StartShape& shape : startShapes) {
        for (const Control control : shape.controls)
            held += std::string(held.empty() ? "" : ", ") + ".hold-" + std::string(shape.setting) + " #"
                    + std::string(controlRow(control).name);
    }
    return held + " { visibility: hidden; }\n#settings-error, #platform-error { left: " + designPixels(refusalPlace.left)
           + "; top: " + designPixels(refusalPlace.top) + "; line-height: " + designPixels(refusalPlace.height)
           + "; font-size: " + designPixels(refusalTextPixels) + "; }\n";
}

// Where the level rows would stand closer than a finger's target (the page sets .spread), they
// stand further apart in a taller frame: nothing else shows beside the level choice.
std::string spreadLevels()
{
    const std::array levels{Control::level1, Control::level2, Control::level3};
    std::string out;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        out += ".spread #" + std::string(controlRow(levels[i]).name) + " { top: "
               + designPixels(controlRow(levels[0]).top + static_cast<int>(i) * spreadLevelRowPitch) + "; }\n";
    }
    const ControlRow& frame = controlRow(Control::asklevel);
    const int growth = static_cast<int>(levels.size() - 1) * (spreadLevelRowPitch - levelRowPitch);
    return out + ".spread #" + std::string(frame.name) + " { height: " + designPixels(frame.height + growth) + "; }\n";
}

// Per image control, its number and its drawing.
std::string pictures()
{
    nlohmann::json all = nlohmann::json::array();
    for (const ControlRow& row : controlTable) {
        const std::optional<Artwork> artwork = row.kind == image ? std::optional(artworkOf(row.control))
                                                                 : buttonArtwork(row.control);
        if (artwork) {
            const Drawing drawing = artworkDrawing(*artwork);
            all.push_back({static_cast<int>(row.control), drawing.width, drawing.height, flattened(drawing)});
        }
    }
    return all.dump();
}

// The web app's manifest: the program's name and description, its face and its icons.
std::string manifest()
{
    const std::string face = "#" + hex(windowFace);
    const nlohmann::json json{
        {"name", programName},
        {"short_name", programName},
        {"description", programDescription},
        {"lang", "fr"},
        {"start_url", "./"},
        {"scope", "./"},
        {"display", "standalone"},
        {"background_color", face},
        {"theme_color", face},
        {"icons",
         {{{"src", "icon.svg"}, {"sizes", "any"}, {"type", "image/svg+xml"}},
          {{"src", "icon-192.png"}, {"sizes", "192x192"}, {"type", "image/png"}},
          {{"src", "icon-512.png"}, {"sizes", "512x512"}, {"type", "image/png"}}}},
    };
    return json.dump(2) + "\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: writepage INDEX.HTML OUTPUT.HTML OUTPUT.CSS OUTPUT.WEBMANIFEST\n");
        return 2;
    }
    std::string page;
    if (!readText(argv[1], page)) {
        std::fprintf(stderr, "writepage: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string title = escaped(programName);
    const bool filled =
        fill(page, "<title></title>", "<title>" + title + "</title>")
        && fill(page, "<meta name=\"description\">", "<meta name=\"description\" content=\"" + escaped(programDescription) + "\">")
        && fill(page, "<meta name=\"theme-color\">", "<meta name=\"theme-color\" content=\"#" + hex(windowFace) + "\">")
        && fill(page, "<div id=\"stage\"></div>", "<div id=\"stage\">\n" + controls(title) + "</div>")
        && fill(page, "<script type=\"application/json\" id=\"pictures\"></script>",
                "<script type=\"application/json\" id=\"pictures\">" + pictures() + "</script>")
        && fill(page, "<script type=\"application/json\" id=\"design\"></script>",
                "<script type=\"application/json\" id=\"design\">" + design() + "</script>")
        && fillSecurityPolicy(page);
    if (!filled) {
        std::fprintf(stderr, "writepage: %s lacks the place of its title, description, colour, controls, pictures, "
                             "design or policy\n", argv[1]);
        return 1;
    }
    if (!writeText(argv[2], page) || !writeText(argv[3], constants() + "\n" + places() + settingsShaped() + spreadLevels())
        || !writeText(argv[4], manifest())) {
        std::fprintf(stderr, "writepage: cannot write %s, %s or %s\n", argv[2], argv[3], argv[4]);
        return 1;
    }
    return 0;
}

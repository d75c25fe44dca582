// Writes the site's index.html: the page as written, with the control table and the
// drawings filled in as data and the page's script (stage.js) inlined, so that the page
// draws the level choice and takes the pupil's first click before the game's code has
// loaded. Everything comes from the same table and drawings as the desktop's.
#include "assets/drawing.h"
#include "game/controltable.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A JSON string that also closes no <script> element.
std::string jsonText(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '<') {
            out += "\\u003c";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string accessibleNameOf(Control control)
{
    for (const AccessibleName& entry : accessibleNames) {
        if (entry.control == control)
            return std::string(entry.name);
    }
    return {};
}

// 1-based place in the keyboard order, 0 for a control the keyboard never visits.
int tabIndexOf(Control control)
{
    const auto found = std::find(tabOrder.begin(), tabOrder.end(), control);
    return found == tabOrder.end() ? 0 : static_cast<int>(found - tabOrder.begin()) + 1;
}

// A drawing flattened for the page: its width and height, then per shape its kind
// (0 rectangle, 1 polygon), its colour, its number of points, then the points' x and y.
std::string flattened(const Drawing& drawing)
{
    std::string numbers = std::to_string(drawing.width) + "," + std::to_string(drawing.height) + ",[";
    const char* separator = "";
    const auto put = [&](double value) {
        numbers += separator + number(value);
        separator = ",";
    };
    for (const Shape& shape : drawing.shapes) {
        put(shape.kind == Shape::Kind::rectangle ? 0 : 1);
        put(shape.colour.red);
        put(shape.colour.green);
        put(shape.colour.blue);
        put(double(shape.points.size()));
        for (const Point& point : shape.points) {
            put(point.x);
            put(point.y);
        }
    }
    return numbers + "]";
}

// Per control, in the table's order, the arguments of the page's create(): name, kind,
// left, top, width, height, text, hint, shown at start, tab index, accessible name; and
// per image control its drawing.
std::string pageData()
{
    std::string controls;
    std::string pictures;
    for (const ControlRow& row : controlTable) {
        controls += (controls.empty() ? "[" : ",\n[") + jsonText(row.name) + ","
                    + std::to_string(static_cast<int>(row.kind)) + "," + std::to_string(row.left) + ","
                    + std::to_string(row.top) + "," + std::to_string(row.width) + ","
                    + std::to_string(row.height) + "," + jsonText(row.text) + "," + jsonText(row.hint) + ","
                    + (row.visible ? "true" : "false") + "," + std::to_string(tabIndexOf(row.control)) + ","
                    + jsonText(accessibleNameOf(row.control)) + "]";
        if (row.kind == ControlKind::image) {
            pictures += (pictures.empty() ? "[" : ",\n[") + std::to_string(static_cast<int>(row.control)) + ","
                        + flattened(artworkDrawing(artworkOf(row.control))) + "]";
        }
    }
    return "{\"controls\":[" + controls + "],\n\"pictures\":[" + pictures + "]}";
}

bool read(const char* path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return bool(file);
}

// Puts what replaces the one place of marker; false when the page has no such place.
bool fill(std::string& page, std::string_view marker, const std::string& with)
{
    const std::size_t at = page.find(marker);
    if (at == std::string::npos || page.find(marker, at + 1) != std::string::npos)
        return false;
    page.replace(at, marker.size(), with);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: writepage INDEX.HTML STAGE.JS OUTPUT\n");
        return 2;
    }
    std::string page;
    std::string script;
    if (!read(argv[1], page) || !read(argv[2], script)) {
        std::fprintf(stderr, "writepage: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    if (script.find("</script") != std::string::npos) {
        std::fprintf(stderr, "writepage: %s would close its <script> element\n", argv[2]);
        return 1;
    }
    const bool filled =
        fill(page, "<script type=\"application/json\" id=\"controltable\"></script>",
             "<script type=\"application/json\" id=\"controltable\">" + pageData() + "</script>")
        && fill(page, "<script src=\"stage.js\"></script>", "<script>\n" + script + "</script>");
    if (!filled) {
        std::fprintf(stderr, "writepage: %s lacks the places of the control table and stage.js\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << page;
    out.close();
    if (!out) {
        std::fprintf(stderr, "writepage: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

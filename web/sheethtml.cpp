#include "sheethtml.h"

#include "pagetext.h"

#include "assets/drawing.h"
#include "game/worksheet.h"

#include <cstdio>

namespace {

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// An artwork placed at (x, y) in the band's design pixels, drawn at width x height.
std::string placed(Artwork artwork, int x, int y, int width, int height)
{
    const Drawing drawing = artworkDrawing(artwork);
    return "<svg x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(width) + "\" height=\""
           + number(height) + "\" viewBox=\"0 0 " + number(drawing.width) + " " + number(drawing.height)
           + "\" preserveAspectRatio=\"none\">" + svgShapes(drawing) + "</svg>\n";
}

std::string placed(Artwork artwork, int x, int y)
{
    const Drawing drawing = artworkDrawing(artwork);
    return placed(artwork, x, y, drawing.width, drawing.height);
}

// The question's line as the screen draws it: labelled ticks, A for a reading question, and
// in the key the right place's red cross.
std::string band(const SheetQuestion& q, bool key)
{
    const SheetBand& b = sheetBand;
    std::string labels;
    for (const std::string& label : q.labels)
        labels += (labels.empty() ? "" : ", ") + label;
    std::string out = "<svg class=\"band\" viewBox=\"" + number(b.left) + " " + number(b.top) + " " + number(b.width())
                      + " " + number(b.height()) + "\" role=\"img\" aria-label=\"Droite graduée\u00A0: "
                      + escaped(labels) + "\">\n" + placed(Artwork::line, lineLeft, b.lineTop);
    for (int a = 1; a <= 4; ++a) {
        const int left = graduationLeft(a, q.question.shift);
        out += placed(Artwork::tick, left, b.tickTop, b.tickWidth, b.tickHeight);
        out += "<text x=\"" + number(left + b.tickWidth / 2.0) + "\" y=\"" + number(b.labelTop + b.labelHeight)
               + "\" font-size=\"" + number(b.labelPixels) + "\" text-anchor=\"middle\">"
               + escaped(q.labels[static_cast<std::size_t>(a - 1)]) + "</text>\n";
    }
    if (!q.question.isPlacing())
        out += placed(Artwork::marker, targetLeft(q.question), b.markerTop);
    if (key)
        out += placed(Artwork::correctionMarker, targetLeft(q.question), b.markerTop);
    return out + "</svg>\n";
}

std::string questions(const Worksheet& sheet, bool key)
{
    std::string out;
    for (std::size_t i = 0; i < sheet.questions.size(); ++i) {
        const SheetQuestion& q = sheet.questions[i];
        const int n = static_cast<int>(i) + 1;
        out += "<div class=\"question\"><p>"
               + escaped(key ? keyLine(n, q) : std::to_string(n) + ". " + q.asked) + "</p>\n" + band(q, key)
               + "</div>\n";
    }
    return out;
}

} // namespace

std::string sheetHtml(const Worksheet& sheet, bool withKey)
{
    const std::string heading = "<p>" + escaped(sheetHeading(sheet)) + "</p>\n";
    std::string out = "<section class=\"sheet\"><h1>" + escaped(sheetTitle) + "</h1>\n" + heading + "<p>"
                      + escaped(sheetFields) + "</p>\n<div class=\"class\"><p>" + escaped(sheetLinkCaption)
                      + " <a class=\"class-link\"></a></p><div class=\"qr\" role=\"img\" aria-label=\"QR code du lien de la série\"></div></div>\n"
                      + questions(sheet, false) + "</section>\n";
    if (withKey)
        out += "<section class=\"key\"><h1>" + escaped(keyTitle) + "</h1>\n" + heading + questions(sheet, true)
               + "</section>\n";
    return out;
}

std::string sheetStyle()
{
    const std::string margin = number(paperMarginMillimetres) + "mm";
    const std::string qr = number(sheetQrMillimetres) + "mm";
    // The band's labels at the screen's size, the page's width holding the band.
    return "/* The sheet of exercises, written from the game's numbers when the site is built. */\n"
           "@font-face { font-family: \"Comic Neue\"; src: url(\"ComicNeue-Regular.woff2\") format(\"woff2\"),"
           " url(\"ComicNeue-Regular.woff\") format(\"woff\"); }\n"
           "@page { size: A4; margin: " + margin + "; }\n"
           ":root { color-scheme: light; }\n"
           "body { margin: 0; background: #efefef; color: #000; font: " + number(sheetTextPoints)
           + "pt/1.2 \"Comic Neue\", \"Comic Sans MS\", sans-serif; }\n"
           "#sheet { background: #fff; width: 210mm; box-sizing: border-box; margin: 0 auto; padding: " + margin + "; }\n"
           "h1 { font-size: " + number(sheetTitlePoints) + "pt; margin: 0; }\n"
           "p { margin: 0; }\n"
           ".class { display: flex; justify-content: space-between; align-items: flex-start; gap: 1em; }\n"
           ".class-link { color: inherit; overflow-wrap: anywhere; }\n"
           ".qr { flex: none; width: " + qr + "; height: " + qr + "; }\n"
           ".qr svg { width: 100%; height: 100%; display: block; }\n"
           ".question { break-inside: avoid; margin-top: " + number(sheetQuestionGap * 1.2) + "em; }\n"
           ".band { display: block; width: 100%; height: auto; font-family: \"Comic Neue\", \"Comic Sans MS\", sans-serif; }\n"
           // The key from the front of a new sheet of paper, when printed on both sides.
           ".key { break-before: right; }\n"
           "#bar { width: 210mm; margin: 0 auto; padding: 8px 0; }\n"
           "@media screen {\n  .key { margin-top: " + margin + "; padding-top: " + margin
           + "; border-top: 1px dashed #a0a0a0; }\n}\n"
           "#problem { color: #a00000; }\n"
           "[hidden] { display: none !important; }\n"
           "@media print {\n  body { background: none; }\n  #bar { display: none; }\n"
           "  #sheet { width: auto; padding: 0; }\n}\n";
}

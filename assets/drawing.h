#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The exercise pictures and the icons as plain shapes in design pixels, without any
// toolkit, so that every view paints the same drawings: QPainter on the desktop,
// a canvas on the web page. Where no shape lies the picture is transparent.
enum class Artwork { line, tick, marker, correctionMarker, answerMarker, speaker };

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Point {
    double x;
    double y;
};

// Integer rectangles fill whole pixels; polygons are filled without antialiasing, so
// their edges are placed to cross pixel centres cleanly.
struct Shape {
    enum class Kind : std::uint8_t { rectangle, polygon };

    Kind kind;
    Rgb colour;
    // A rectangle: its top-left corner, then its width and height; a polygon: its corners.
    std::vector<Point> points;
};

// Shapes in painting order: later ones cover earlier ones.
struct Drawing {
    int width;
    int height;
    std::vector<Shape> shapes;
};

// Line 900 x 20, tick 5 x 50, markers 20 x 50, the answer's marker 20 x 16, the loudspeaker 26 x 24.
Drawing artworkDrawing(Artwork artwork);

// 32 x 32 abstract pattern for the window's frame.
Drawing windowIconDrawing();
// The same pattern with a black square bearing a bright green 6, for the program file.
Drawing programIconDrawing();

// The drawing as SVG elements in its design pixels, for a page or a sheet to place; and as a
// document of its own.
std::string svgShapes(const Drawing& drawing);
std::string svgDocument(const Drawing& drawing);

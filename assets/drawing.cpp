#include "assets/drawing.h"

#include "model/geometry.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb pureRed{255, 0, 0};
constexpr Rgb brightGreen{0, 255, 0};

constexpr int tickWidth = 5;
constexpr int tickHeight = 50;
constexpr int markerWidth = 20;
constexpr int markerHeight = 50;
constexpr int iconSide = 32;
constexpr int answerMarkerHeight = 16;
constexpr int speakerWidth = 26;
constexpr int speakerHeight = 24;
// The pupil's own answer, beside the right one in red: a blue as deep as the slider's thumb.
constexpr Rgb answerBlue{0x1f, 0x5f, 0xbf};

// The axis is two pixels thick, centred on y = 9.
constexpr int axisTop = 8;
constexpr int axisThickness = 2;
constexpr double axisMiddle = axisTop + axisThickness / 2.0;

// The arrow head opens a little after the last graduation.
constexpr double arrowStart = 885;
constexpr double arrowOpening = 4.5;     // above and below the axis' middle
constexpr double arrowHalfThickness = 1.5;

// The cross fills rows 0 to 20 and is centred on x = 10, y = 10: between columns 9 and
// 10, where the geometry expects the point to be. Each stroke covers three pixels per row.
constexpr double crossWidth = 20;
constexpr double crossHeight = 21;
constexpr double crossCentre = 10;
constexpr double crossHalfWidth = 1.5;

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

Shape rectangle(Rgb colour, int x, int y, int width, int height)
{
    return {Shape::Kind::rectangle, colour,
            {{double(x), double(y)}, {double(width), double(height)}}};
}

Shape polygon(Rgb colour, std::vector<Point> points)
{
    return {Shape::Kind::polygon, colour, std::move(points)};
}

// The band of half-thickness `offset` around the segment from `from` to `to`.
std::vector<Point> band(Point from, Point to, Point offset)
{
    return {from - offset, from + offset, to + offset, to - offset};
}

// The part of a convex polygon on the side of one edge of a rectangle where
// inside(point) holds; crossing(a, b) is where segment ab meets that edge.
template<typename Inside, typename Crossing>
std::vector<Point> clipEdge(const std::vector<Point>& points, Inside inside, Crossing crossing)
{
    std::vector<Point> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % points.size()];
        if (inside(a))
            kept.push_back(a);
        if (inside(a) != inside(b))
            kept.push_back(crossing(a, b));
    }
    return kept;
}

// A convex polygon cut to the rectangle 0..width x 0..height.
std::vector<Point> clipped(std::vector<Point> points, double width, double height)
{
    const auto atX = [](double x) {
        return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](double y) {
        return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    points = clipEdge(points, [](Point p) { return p.x >= 0; }, atX(0));
    points = clipEdge(points, [width](Point p) { return p.x <= width; }, atX(width));
    points = clipEdge(points, [](Point p) { return p.y >= 0; }, atY(0));
    return clipEdge(points, [height](Point p) { return p.y <= height; }, atY(height));
}

Drawing lineDrawing()
{
    Drawing drawing{lineWidth, lineHeight, {}};
    drawing.shapes.push_back(rectangle(black, 1, axisTop, lineWidth - 1, axisThickness));
    for (int j = 0; j < graduationCount; ++j)
        drawing.shapes.push_back(rectangle(black, graduationX(j) - lineLeft, 0, 1, lineHeight));

    // Two strokes closing onto the end of the axis, mirror images of each other.
    const Point tip{lineWidth, axisMiddle};
    const Point thickness{0, arrowHalfThickness};
    drawing.shapes.push_back(polygon(black, band({arrowStart, axisMiddle - arrowOpening}, tip, thickness)));
    drawing.shapes.push_back(polygon(black, band({arrowStart, axisMiddle + arrowOpening}, tip, thickness)));
    return drawing;
}

Drawing markerDrawing(Rgb ink)
{
    Drawing drawing{markerWidth, markerHeight, {}};
    // Each diagonal runs at 45 degrees through the centre and is cut to the cross' area,
    // which leaves two pixels in the top corners and one in the bottom ones.
    const Point width{crossHalfWidth, 0};
    const Point centre{crossCentre, crossCentre};
    const Point down{crossHeight, crossHeight};
    const Point downLeft{-crossHeight, crossHeight};
    for (const Point direction : {down, downLeft}) {
        drawing.shapes.push_back(polygon(
            ink, clipped(band(centre - direction, centre + direction, width), crossWidth, crossHeight)));
    }

    // A slanted capital A on the bottom rows, its legs meeting at columns 11 and 12.
    constexpr double top = 31;
    constexpr double bottom = markerHeight;
    drawing.shapes.push_back(polygon(ink, {{11, top}, {13, top}, {5, bottom}, {2, bottom}}));
    drawing.shapes.push_back(polygon(ink, {{11, top}, {13, top}, {17, bottom}, {14, bottom}}));
    drawing.shapes.push_back(rectangle(ink, 7, 41, 6, 3));
    return drawing;
}

// A loudspeaker and two waves coming out of it.
Drawing speakerDrawing()
{
    return {speakerWidth, speakerHeight,
            {rectangle(black, 2, 9, 5, 6), polygon(black, {{7, 9}, {13, 4}, {13, 20}, {7, 15}}),
             polygon(black, {{16, 8}, {18, 8}, {20, 12}, {18, 16}, {16, 16}, {18, 12}}),
             polygon(black, {{19, 5}, {21, 5}, {24, 12}, {21, 19}, {19, 19}, {22, 12}})}};
}

// A wheel of eight flat-coloured slices around the centre.
Drawing patternDrawing()
{
    constexpr std::array<Rgb, 8> colours{{
        {220, 30, 40}, {250, 140, 20}, {250, 215, 30}, {60, 170, 60},
        {30, 170, 190}, {40, 80, 200}, {120, 50, 170}, {210, 60, 150},
    }};
    constexpr double s = iconSide;
    constexpr double h = iconSide / 2;
    constexpr std::array<Point, 8> rim{{{0, 0}, {h, 0}, {s, 0}, {s, h}, {s, s}, {h, s}, {0, s}, {0, h}}};
    Drawing drawing{iconSide, iconSide, {}};
    for (std::size_t i = 0; i < rim.size(); ++i)
        drawing.shapes.push_back(polygon(colours[i], {{h, h}, rim[i], rim[(i + 1) % rim.size()]}));
    return drawing;
}

} // namespace

Drawing artworkDrawing(Artwork artwork)
{
    switch (artwork) {
    case Artwork::line:
        return lineDrawing();
    case Artwork::tick:
        // A bar three pixels wide with a clear column either side.
        return {tickWidth, tickHeight, {rectangle(black, 1, 0, 3, tickHeight)}};
    case Artwork::marker:
        return markerDrawing(black);
    case Artwork::correctionMarker:
        return markerDrawing(pureRed);
    case Artwork::answerMarker:
        // A triangle above the line pointing down at the graduation, its tip over the cross's centre.
        return {markerWidth, answerMarkerHeight,
                {polygon(answerBlue, {{3, 0}, {17, 0}, {crossCentre, answerMarkerHeight - 3}})}};
    case Artwork::speaker:
        return speakerDrawing();
    }
    return {};
}

Drawing windowIconDrawing()
{
    return patternDrawing();
}

Drawing programIconDrawing()
{
    Drawing drawing = patternDrawing();
    drawing.shapes.push_back(rectangle(black, 8, 8, 16, 16));
    // A blocky 6, two pixels thick, centred in the square.
    for (const std::array<int, 4> part : {std::array{13, 10, 6, 2}, std::array{12, 11, 2, 10},
                                          std::array{13, 15, 6, 2}, std::array{18, 16, 2, 5},
                                          std::array{13, 20, 6, 2}})
        drawing.shapes.push_back(rectangle(brightGreen, part[0], part[1], part[2], part[3]));
    return drawing;
}

std::string svgShapes(const Drawing& drawing)
{
    std::string text;
    for (const Shape& shape : drawing.shapes) {
        std::array<char, 16> colour{};
        std::snprintf(colour.data(), colour.size(), "#%02x%02x%02x", shape.colour.red, shape.colour.green,
                      shape.colour.blue);
        const std::vector<Point>& p = shape.points;
        if (shape.kind == Shape::Kind::rectangle) {
            text += "<rect x=\"" + std::to_string(int(p[0].x)) + "\" y=\"" + std::to_string(int(p[0].y))
                    + "\" width=\"" + std::to_string(int(p[1].x)) + "\" height=\"" + std::to_string(int(p[1].y))
                    + "\" fill=\"" + colour.data() + "\"/>\n";
        } else {
            text += "<polygon points=\"";
            for (const Point& point : p)
                text += std::to_string(point.x) + "," + std::to_string(point.y) + " ";
            text += "\" fill=\"" + std::string(colour.data()) + "\"/>\n";
        }
    }
    return text;
}

std::string svgDocument(const Drawing& drawing)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(drawing.width) + " "
           + std::to_string(drawing.height) + "\" shape-rendering=\"crispEdges\">\n" + svgShapes(drawing) + "</svg>\n";
}

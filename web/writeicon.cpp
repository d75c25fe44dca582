// Writes the web app's icons into a folder: icon.svg, and icon-32.png (the tab's),
// icon-192.png and icon-512.png rasterised from the same drawing as the desktop's program icon.
#include "assets/drawing.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A rectangle holds its corner in p[0] and its width and height in p[1]. Its right and bottom
// edges are left out, so a point on the border of two adjoining rectangles belongs to one of them
// only.
bool inside(const Shape& shape, double x, double y)
{
    const std::vector<Point>& p = shape.points;
    if (shape.kind == Shape::Kind::rectangle)
        return x >= p[0].x && x < p[0].x + p[1].x && y >= p[0].y && y < p[0].y + p[1].y;
    // Each edge crossed to the right of the point flips the answer. In the square (0,0) (4,0)
    // (4,4) (0,4), the point (2,1) crosses only the edge x = 4 and is inside; (-1,1) crosses two
    // and is outside.
    bool in = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // The first test passes only for an edge with ends on either side of y, which skips level
        // edges and keeps the divisor from being zero.
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

// Each pixel takes the colour of the last shape over its centre: no antialiasing, as on the desktop.
std::vector<std::uint8_t> rasterised(const Drawing& drawing, int side)
{
    // The width alone sets the scale, so the drawing is taken as square. With a width of 64 and a
    // side of 32, unit is 2 and column 3 is sampled at x = 7.
    const double unit = double(drawing.width) / side;
    // Pixels under no shape keep alpha 0 and stay transparent.
    std::vector<std::uint8_t> rgba(std::size_t(side) * side * 4, 0);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            for (const Shape& shape : drawing.shapes) {
                if (!inside(shape, (column + 0.5) * unit, (row + 0.5) * unit))
                    continue;
                std::uint8_t* pixel = &rgba[(std::size_t(row) * side + column) * 4];
                pixel[0] = shape.colour.red;
                pixel[1] = shape.colour.green;
                pixel[2] = shape.colour.blue;
                pixel[3] = 255;
            }
        }
    }
    return rgba;
}

// The checksum PNG asks for. The inversions at start and end cancel out between calls, so an
// earlier result given as crc carries on over further data; no data at all gives 0.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction makes a mask of the low bit: all ones when it is 1, so the polynomial is
        // applied, and zero otherwise.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 192 becomes 00 00 00 C0.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data. It is
// computed before its own four bytes are appended, and type needs at least four characters.
void chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data)
{
    putBigEndian(png, std::uint32_t(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    putBigEndian(png, crc32(&png[start], png.size() - start));
}

// The tool runs under Node at build time: Node's zlib compresses the image data.
EM_JS(int, deflated, (const std::uint8_t* data, int size, std::uint8_t* out, int capacity), {
    const packed = require('zlib').deflateSync(HEAPU8.subarray(data, data + size), {level: 9});
    if (packed.length > capacity)
        return -1;
    HEAPU8.set(packed, out);
    return packed.length;
});

std::vector<std::uint8_t> png(const std::vector<std::uint8_t>& rgba, int side)
{
    std::vector<std::uint8_t> raw;
    for (int row = 0; row < side; ++row) {
        // Each row starts with its filter type, 0 for unfiltered, so a side of 32 gives 32 * (1 +
        // 128) = 4128 bytes.
        raw.push_back(0);
        const auto begin = rgba.begin() + std::ptrdiff_t(row) * side * 4;
        raw.insert(raw.end(), begin, begin + side * 4);
    }
    // Data that does not compress comes out slightly longer than it went in, hence the spare room.
    std::vector<std::uint8_t> zlib(raw.size() + 1024);
    const int size = deflated(raw.data(), int(raw.size()), zlib.data(), int(zlib.size()));
    zlib.resize(size < 0 ? 0 : std::size_t(size));

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, std::uint32_t(side));
    putBigEndian(header, std::uint32_t(side));
    // With the two sizes this makes the 13 bytes of the header; the last three stand for the
    // standard compression and filtering, and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8-bit RGBA
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlib);
    chunk(out, "IEND", {});
    return out;
}

bool write(const std::string& path, const void* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    // The file is closed even after a short write, and closing counts too, since buffered bytes
    // may fail to reach the disk only then.
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: writeicon FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const Drawing drawing = programIconDrawing();
    const std::string vector = svgDocument(drawing);
    bool ok = write(folder + "/icon.svg", vector.data(), vector.size());
    for (const int side : {32, 192, 512}) {
        const std::vector<std::uint8_t> image = png(rasterised(drawing, side), side);
        // The write stands before ok, so that the remaining icons are still written after one has
        // failed.
        ok = write(folder + "/icon-" + std::to_string(side) + ".png", image.data(), image.size()) && ok;
    }
    if (!ok)
        std::fprintf(stderr, "writeicon: cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}

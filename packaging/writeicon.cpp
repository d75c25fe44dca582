// Writes the program icon to a PNG file at build time, so that the icons installed for the
// desktop menus are the very picture the program draws for itself, at each size they need.
//   writeicon SIDE OUTPUT.png
#include "assets/artwork.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const int side = argc == 3 ? std::atoi(argv[1]) : 0;
    if (side <= 0) {
        std::fprintf(stderr, "usage: %s SIDE OUTPUT.png\n", argv[0]);
        return 2;
    }
    // The icon is designed on 32 pixels; other sides draw the same shapes scaled.
    QImage icon = programIconImage(side / 32.0);
    if (icon.size() != QSize(side, side)) {
        std::fprintf(stderr, "%s: cannot draw the icon at %d pixels\n", argv[0], side);
        return 1;
    }
    icon.setDevicePixelRatio(1.0);
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}

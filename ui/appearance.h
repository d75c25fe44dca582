#pragma once

#include "game/palette.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;

// What makes the window look and read the same on every desktop: its own font, its own
// light colours, a fixed style, Qt's texts in French and a left-to-right layout.

// Before the window is built: style, layout direction, font, French translations.
void setUpApplication(QApplication& app);

// The window's font at the designed 16 pixels: the built-in Comic Neue, or the system's
// Comic Neue (or whatever stands in for it) when the program is built without a copy.
QFont designFont();

// Light face, black text: the colours the pictures and the disc were drawn for, kept on
// dark and high-contrast desktops alike.
QPalette windowPalette();

// A colour both views paint with.
inline QColor qColor(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

#pragma once

#include "assets/drawing.h"

// Colours both views paint with besides the pictures', so that the desktop and the page look alike.

// The window's face around and behind the exercise: the desktop's light palette, the page's
// background and the colour a browser gives its bar for the page.
inline constexpr Rgb windowFace{0xef, 0xef, 0xef};
// A teacher's setting the program could not take, said in the window.
inline constexpr Rgb refusalText{0xa0, 0x00, 0x00};

// The precision disc preciz: clLime and clRed.
inline constexpr Rgb discGreen{0, 255, 0};
inline constexpr Rgb discRed{255, 0, 0};

// The slider's thumb: its face, its edge and the dark rim of the white notch under A's
// cross; orange while the slider has the keyboard, which is also the colour of the focus.
struct ThumbColours {
    Rgb face;
    Rgb edge;
    Rgb notchRim;
};
inline constexpr ThumbColours thumbAtRest{{0x1f, 0x5f, 0xbf}, {0x13, 0x3b, 0x77}, {0x0e, 0x2b, 0x57}};
inline constexpr ThumbColours thumbWithKeyboard{{0xd0, 0x50, 0x00}, {0x82, 0x32, 0x00}, {0x5f, 0x24, 0x00}};

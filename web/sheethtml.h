#pragma once

#include <string>

struct Worksheet;

// The sheet as the page shows and prints it: the questions, each with its line drawn in SVG
// as the screen draws it, then, when asked, the key on a sheet of paper of its own. The class
// link and its QR code go into the empty .class-link and .qr the page fills.
std::string sheetHtml(const Worksheet& sheet, bool withKey);

// Its style: A4 paper, the sheet's margins and sizes, one question never split across pages.
std::string sheetStyle();

// Writes the desktop's table of gestures on A, the line and the slider, with what each must
// give, as JSON for the browser tests: the page is played against the very same cases.
#include "placementcases.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gesturetable OUTPUT.json\n");
        return 2;
    }
    std::string json = "[";
    for (const GestureCase& c : gestureCases) {
        json += std::string(json.size() > 1 ? ",\n" : "") + "{\"name\":\"" + c.name + "\",\"start\":"
                + std::to_string(c.start) + ",\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(c.y)
                + ",\"dx\":" + std::to_string(c.dx) + ",\"taken\":" + (c.taken ? "true" : "false")
                + ",\"afterPress\":" + std::to_string(c.afterPress) + ",\"byMouse\":" + std::to_string(c.byMouse)
                + ",\"byFinger\":" + std::to_string(c.byFinger) + "}";
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << json << "]\n";
    return out ? 0 : 1;
}

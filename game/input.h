#pragma once

#include <cstdint>

// What a pupil's hand and keys do, as every view reports it to the game: pointers in the
// design's pixels, keys by what they mean rather than by a platform's codes.

enum class PointerKind : std::uint8_t { mouse, pen, touch };
enum class PointerPhase : std::uint8_t { press, move, release, cancel };
enum class Cursor : std::uint8_t { arrow, horizontalMove };

// The slider's keys, F1 for the help, the keypad's decimal key, and L to hear the window read.
enum class Key : std::uint8_t { left, right, down, up, pageDown, pageUp, home, end, help, keypadDecimal, listen };

// A pointer in the design's pixels; id tells a finger from another (the mouse is 0).
struct Pointer {
    PointerKind kind;
    int id;
    double x;
    double y;
};

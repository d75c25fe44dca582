#pragma once

#include <string_view>

class GameController;
class RandomSource;

// What the published page and the tests' build of it do differently: where a series' chance
// comes from, which of the address's parameters are the build's own, not a teacher's, and
// the moment a pointer's click reaches the game (milliseconds; negative for a key's).
RandomSource& pageRandom();
bool buildsOwnParameter(std::string_view name);
double pageInputTime(double time);

// The page's game, once it has started.
const GameController* pageGame();

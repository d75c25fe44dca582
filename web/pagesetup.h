#pragma once

#include <string_view>

class GameController;
class RandomSource;

// What the published page and the tests' build of it do differently: where a series' chance
// comes from, and which of the address's parameters are the build's own, not a teacher's.
RandomSource& pageRandom();
bool buildsOwnParameter(std::string_view name);

// The page's game, once it has started.
const GameController* pageGame();

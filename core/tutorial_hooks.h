#pragma once
// The first-play tutorial as the lever sees it. The front end owns the tutorial and fills these
// from a static registrar beside it; empty ones mean the game has no tutorial built in.
#include <functional>

class pinball_game;

struct tutorial_hooks {
    std::function<bool(pinball_game&)> open;         // a tutorial is up
    std::function<bool(pinball_game&)> locks_input;  // the one up ignores every touch
    std::function<void(pinball_game&)> start;        // puts the tutorial up
};

tutorial_hooks& tutorial();

#include "core/game.h"

#include <cassert>

namespace {
pinball_game* current_game = nullptr;
}

pinball_game::pinball_game(engine::runtime_options opt, game_settings s)
    : engine::runtime(std::move(opt)), settings(std::move(s)) {
    current_game = this;
}

pinball_game::~pinball_game() {
    if (current_game == this) current_game = nullptr;
}

pinball_game& game() {
    assert(current_game != nullptr);
    return *current_game;
}

/*
 * Tracks the newest pinball_game for game(); destroying an older one leaves that pointer alone.
 */
#include "core/game.h"

#include <cassert>

pinball_game* pinball_game::current_ = nullptr;

pinball_game::pinball_game(engine::runtime_options opt, game_settings s)
    : engine::runtime(std::move(opt)), settings(std::move(s)) {
    current_ = this;
}

pinball_game::~pinball_game() {
    if (current_ == this) current_ = nullptr;
}


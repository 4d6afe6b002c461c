/*
 * Destroys the instances found by object name instead of by type.
 */
#include "dormant/time_balls.h"

#include "core/game.h"

void remove_time_balls(pinball_game& game) {
    for (engine::instance* b : game.each_named("bola_tiempo")) b->destroy();
}

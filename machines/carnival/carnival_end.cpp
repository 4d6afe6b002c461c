/*
 * Sets alarm 2 on each wheel in the room; without a wheel nothing is armed.
 */
#include "machines/carnival/carnival_end.h"

#include "core/game.h"

void carnaval_end_after_steps(pinball_game& game, int frames) {
    for (engine::instance* w : game.each_named(carnaval_wheel)) w->alarm[2] = frames;
}

#include "dormant/time_balls.h"

#include "core/by_name.h"
#include "core/game.h"

void remove_time_balls(pinball_game& /*game*/) {
    each_named("bola_tiempo", [](engine::instance& b) { b.destroy(); });
}

#include "dormant/time_balls/time_balls.h"

#include "core/game.h"
#include "core/round_services.h"

void remove_time_balls(pinball_game& game) {
    for (engine::instance* b : game.each_named("bola_tiempo")) b->destroy();
}

namespace {
// Every round start and every landing takes the time balls off the table.
[[maybe_unused]] const bool plugged = [] {
    services().time_balls_off = remove_time_balls;
    return true;
}();
}  // namespace

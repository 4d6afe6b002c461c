#include "machines/machine_kit.h"

#include "core/game.h"
#include "core/hueco.h"

namespace {
constexpr int random_bonus_draw = 61;
}

void arm_random_bonus_draw(pinball_game& game, botones&) {
    for (hueco* h : game.each<hueco>()) h->alarm[1] = random_bonus_draw;
}

void arm_all_named(pinball_game& game, const char* object, int alarm, int frames) {
    for (engine::instance* i : game.each_named(object)) i->alarm[alarm] = frames;
}

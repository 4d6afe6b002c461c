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

const sheet_lines& monkey_lines() {
    static const sheet_lines lines = {
        {},
        {1, 7}, {2, 4}, {1, 5}, {3, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 3, 6}, {1, 4, 5}, {3, 4, 6},
        {1, 8}, {4, 5, 9}, {1, 3, 6, 9}, {1, 2, 3, 9}, {2, 5, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7}, {5, 7},
    };
    return lines;
}

const sheet_lines& lines_777() {
    static const sheet_lines lines = {
        {},
        {1, 7}, {2, 4}, {1, 5}, {3, 4}, {1, 6}, {2, 7}, {2, 8}, {2, 3, 6}, {1, 4, 5}, {3, 4, 6},
        {1, 8}, {4, 5, 8, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 7, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7}, {5, 7},
    };
    return lines;
}

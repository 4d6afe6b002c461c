#include "core/round_end.h"

#include "core/game.h"
#include "core/lever.h"

// Only the lock-out for now; the prize tables, the cap and the advert offers come with the
// round flow.
void game_ending(pinball_game& game) {
    auto& g = game.g;
    if (g.game_final == 1) return;
    g.game_final = 1;
    for (palanca* p : game.each<palanca>()) p->alarm[2] = 150;
}

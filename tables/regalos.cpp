/*
 * Draws the round's free line counters, restarts the lamps' blink and lights the gift numbers. A
 * static initialiser hands both functions to the round services as function pointers.
 */
#include "tables/regalos.h"

#include "core/game.h"
#include "core/machine.h"
#include "core/round_services.h"
#include "tables/lamp_rules.h"
#include "tables/luz_pinball_v2.h"

void regalos(pinball_game& game) {
    auto& g = game.g;
    game.rng.randomize();
    const auto lamps = game.each<luz_pinball_v2>();
    for (luz_pinball_v2* lamp : lamps) {
        lamp->active = 1;
        lamp->alarm[0] = luz_pinball_v2::gift_delay;
    }
    // Cleared before the machine lookup, so an unknown machine or an empty range leaves 0 rather
    // than the last round's count.
    for (int i = 4; i <= 6; ++i) g.valor_gratis[i] = 0;
    const machine_descriptor* m = machine_of(g.mesa);
    if (!m) return;
    const auto& ranges = m->free_lines;
    for (int i = 0; i < 3; ++i)
        if (!ranges[i].none())
            g.valor_gratis[4 + i] = static_cast<double>(game.rng.irandom_range(ranges[i].lo, ranges[i].hi));
}

void Regalos_Numeros(pinball_game& game) {
    auto& g = game.g;
    if (auto k = tables::selector(g.valor_gratis[1], 1, 16)) g.Numinic[*k] = 1;
    g.yamelaregalaste1 = g.valor_gratis[1];
    // Equal draws light one number, yet both globals keep it.
    if (auto k = tables::selector(g.valor_gratis[2], 1, 16)) g.Numinic[*k] = 1;
    g.yamelaregalaste2 = g.valor_gratis[2];
}

namespace {
[[maybe_unused]] const bool plugged = [] {
    round_services& s = services();
    s.gifts = regalos;
    s.gift_numbers = Regalos_Numeros;
    return true;
}();
}  // namespace

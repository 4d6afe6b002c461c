#pragma once
// Clears of the round state shared by the round buttons and the dialogs.
#include "core/game.h"
#include "core/hueco.h"

// The first bet after a finished round (balls settled and no win waiting) clears what that
// round left on the table before it stakes anything: its bet, the holes' ball marks, the PAC
// lights, the jackpot lamps and line counters 1 to 14, the ball count and the paid-stake flag.
// Does nothing while no finished round stands (`bolas` is 0).
inline void clear_finished_round_for_bet() {
    auto& g = game().g;
    if (g.bolas == 0) return;
    g.apuesta = 0;
    for (hueco* h : game().each<hueco>()) {
        h->estado = 0;
        h->alarma_carnaval = 0;
    }
    g.premios_pac = 0;
    g.luz_entrante = 0;
    for (int i = 1; i <= 4; ++i) g.Mini[i] = 0;
    for (int i = 1; i <= 5; ++i) g.Minor[i] = g.Mayor[i] = g.Grand[i] = 0;
    for (int i = 1; i <= 14; ++i) g.fruta[i] = 0;
    g.bolas = 0;
    g.inekite = 0;
}

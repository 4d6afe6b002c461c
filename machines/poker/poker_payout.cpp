#include "machines/poker/poker_payout.h"

#include "core/game.h"
#include "core/round_end.h"

void poker_pay_hand_in(pinball_game& game, int frames) {
    // Without a controller there is no hand to pay: the round ends now rather than never.
    if (!game.exists_named(poker_controller)) {
        game_ending(game);
        return;
    }
    for (engine::instance* c : game.each_named(poker_controller)) c->alarm[1] = frames;
}

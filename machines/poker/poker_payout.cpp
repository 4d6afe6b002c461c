#include "machines/poker/poker_payout.h"

#include "core/game.h"

void poker_pay_hand_in(pinball_game& game, int frames) {
    for (engine::instance* c : game.each_named("controles")) c->alarm[1] = frames;
}

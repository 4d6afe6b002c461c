#include "machines/poker/poker_payout.h"

#include "core/by_name.h"
#include "core/game.h"

void poker_pay_hand_in(pinball_game& /*game*/, int frames) { set_alarm_named("controles", 1, frames); }

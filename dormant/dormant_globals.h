#pragma once
// Globals of the dormant machines.
#include "core/global_list.h"

// The fruit board of machines 101 and 102 keeps its pots, strawberries, special count and
// double-up multiplier among the start-up globals of core; the board itself is here.
#define DORMANT_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                      \
    NUM(tiradas, 0)       /* fruit-bet board spin counter */                                       \
    /* Card board of machine 12: poker_1..poker_53 a card caught, poker_54..poker_58 the five */ \
    /* bonus cards, poker_59 the joker (poker_60 read by its hand evaluation). */                 \
    FAMILY(poker, 1, 60)                                                                           \
    FAMILY(palo, 1, 14)   /* card board ranks */                                                   \
    FAMILY(frutapuesta, 1, 10) /* units bet on fruits 1..9 (10 only cleared) */                    \
    FAMILY(apuestaback, 1, 9)  /* the last finished cycle's bets, for a repeat start */            \
    NUM(lapuesta, 0)           /* double-up: 0 none, 1/2 side chosen, 3 show, 4 spinner */         \
    NUM(xin, 604) NUM(yin, 397) /* where the next main light starts */                             \
    NUM(mt1, 40) NUM(mt2, 20)   /* the left and right multipliers */

struct dormant_globals {
    GLOBALS_DECLARE(DORMANT_GLOBALS)
    void visit(engine::field_visitor& v) { GLOBALS_VISIT(DORMANT_GLOBALS) }
};

#pragma once
// Globals of the dormant machines.
#include "core/global_list.h"

#define DORMANT_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                      \
    NUM(tiradas, 0)       /* fruit-bet board spin counter */                                       \
    /* Card board of machine 12: poker_1..poker_53 a card caught, poker_54..poker_58 the five */ \
    /* bonus cards, poker_59 the joker (poker_60 read by its hand evaluation). */                 \
    FAMILY(poker, 1, 60)                                                                           \
    FAMILY(palo, 1, 14)   /* card board ranks */

struct dormant_globals {
    GLOBALS_DECLARE(DORMANT_GLOBALS)
    void visit(engine::field_visitor& v) { GLOBALS_VISIT(DORMANT_GLOBALS) }
};

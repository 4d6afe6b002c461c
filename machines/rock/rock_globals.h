#pragma once
// Globals of the Rock table: its jackpot lamps.
#include "core/global_list.h"

#define ROCK_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                         \
    FAMILY(Grand, 1, 5) FAMILY(Mayor, 1, 5) FAMILY(Minor, 1, 5) FAMILY(Mini, 1, 4)

struct rock_globals {
    GLOBALS_DECLARE(ROCK_GLOBALS)
    void visit(engine::field_visitor& v) { GLOBALS_VISIT(ROCK_GLOBALS) }
};

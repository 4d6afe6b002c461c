#pragma once
// Globals of the Carnaval wheel.
#include "core/global_list.h"

#define CARNIVAL_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                     \
    NUM(aumentador_brutal, 0) /* wheel steps still to turn */                                      \
    NUM(deboestar, 0)         /* wheel position, kept between rounds */

struct carnival_globals {
    GLOBALS_DECLARE(CARNIVAL_GLOBALS)
    void visit(engine::field_visitor& v) { GLOBALS_VISIT(CARNIVAL_GLOBALS) }
};

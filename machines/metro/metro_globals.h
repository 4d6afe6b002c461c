#pragma once
// Globals of the Metro table: the station state of each hole, the route set in use, and the
// route tables: for each level, the stations (hole ids) of each route set. Entry 0 of each table
// is unused; entries 1..count are the route sets. Filled once at start-up.
#include <vector>

#include "core/global_list.h"

#define METRO_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                        \
    NUM(estilometro, 1)    /* route set in use */                                                  \
    FAMILY(idmetro, 1, 20) /* station state per hole */                                            \
    NUM(metro_facil_count, 0) NUM(metro_medio_count, 0) NUM(metro_dificil_count, 0)                \
    NUM(metro_loco_count, 0)

struct metro_globals {
    GLOBALS_DECLARE(METRO_GLOBALS)
    std::vector<std::vector<int>> metro_facil, metro_medio, metro_dificil, metro_loco;

    void visit(engine::field_visitor& v) { GLOBALS_VISIT(METRO_GLOBALS) }
};

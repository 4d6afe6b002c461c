#pragma once
// Metro route tables: for each level, the stations (hole ids) of each route set. Entry 0 of each
// table is unused; entries 1..count are the route sets. Filled once at start-up.
#include <vector>

#include "engine/fields.h"

struct metro_globals {
    std::vector<std::vector<int>> metro_facil, metro_medio, metro_dificil, metro_loco;
    double metro_facil_count = 0, metro_medio_count = 0, metro_dificil_count = 0, metro_loco_count = 0;

    void visit(engine::field_visitor& v) {
        v.num("metro_facil_count", metro_facil_count);
        v.num("metro_medio_count", metro_medio_count);
        v.num("metro_dificil_count", metro_dificil_count);
        v.num("metro_loco_count", metro_loco_count);
    }
};

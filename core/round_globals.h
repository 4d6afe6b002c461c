#pragma once
// Globals of round flow (table buttons, bet ladder, round end, in-table buttons).
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct round_globals {
    double premios_pac = 0;  // PAC prizes lit this round
    std::optional<double> _partidas_jugadas;  // rounds finished this run; created 0 on first use

    void visit(engine::field_visitor& v) {
        v.num("premios_pac", premios_pac);
        v.opt_num("_partidas_jugadas", _partidas_jugadas);
    }
};

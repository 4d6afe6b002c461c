#pragma once
// Globals of round flow (table buttons, bet ladder, round end, in-table buttons).
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct round_globals {
    double premios_pac = 0;  // PAC prizes lit this round

    void visit(engine::field_visitor& v) { v.num("premios_pac", premios_pac); }
};

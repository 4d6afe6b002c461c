#pragma once
// Globals of machine tables, lamps, round gifts and the multiplier.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct tables_globals {
    void visit(engine::field_visitor& /*v*/) {}
};

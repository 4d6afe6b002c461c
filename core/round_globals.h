#pragma once
// Globals of round flow (table buttons, bet ladder, round end, in-table buttons).
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct round_globals {
    void visit(engine::field_visitor& /*v*/) {}
};

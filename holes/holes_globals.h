#pragma once
// Globals of holes, hole scoring and number runs.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct holes_globals {
    void visit(engine::field_visitor& /*v*/) {}
};

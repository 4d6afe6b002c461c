#pragma once
// Globals of the dormant machines.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct dormant_globals {
    void visit(engine::field_visitor& /*v*/) {}
};

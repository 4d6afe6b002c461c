#pragma once
// Globals of menu rooms, levels, selector, shop, daily bonus, tutorial, online services.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct frontend_globals {
    void visit(engine::field_visitor& /*v*/) {}
};

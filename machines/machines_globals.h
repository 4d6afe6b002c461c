#pragma once
// Globals of the special machines (Poker, Carnaval, Metro, Dracula, PAC).
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct machines_globals {
    void visit(engine::field_visitor& /*v*/) {}
};

#pragma once
// Globals of the special machines (Poker, Carnaval, Metro, Dracula, PAC).
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"
#include "machines/metro/metro_globals.h"
#include "machines/poker/poker_globals.h"

struct machines_globals : metro_globals, poker_globals {
    void visit(engine::field_visitor& v) {
        metro_globals::visit(v);
        poker_globals::visit(v);
    }
};

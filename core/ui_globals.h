#pragma once
// Globals of money displays, dialogs and dialog input.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct ui_globals {
    void visit(engine::field_visitor& /*v*/) {}
};

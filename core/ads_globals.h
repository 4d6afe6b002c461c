#pragma once
// Globals of the advert loader and video rewards.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct ads_globals {
    void visit(engine::field_visitor& /*v*/) {}
};

#pragma once
// Globals of the dormant machines.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct dormant_globals {
    // Card board of machine 12: poker_1..poker_53 a card caught, poker_54..poker_58 the five
    // bonus cards, poker_59 the joker (poker_60 read by its hand evaluation).
    std::array<double, 61> poker{};

    void visit(engine::field_visitor& v) { v.family("poker", poker, 1, 60); }
};

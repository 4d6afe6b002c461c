#pragma once
// Globals of menu rooms, levels, selector, shop, daily bonus, tutorial, online services.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct frontend_globals {
    // The Top-100 list as the ranking overlay last read it: scores and names of places 0..100.
    std::array<double, 101> ranking{};
    std::array<std::string, 101> rankname{};

    void visit(engine::field_visitor& v) {
        v.family("ranking", ranking, 0, 100);
        for (int i = 0; i <= 100; ++i) v.text("rankname_" + std::to_string(i), rankname[i]);
    }
};

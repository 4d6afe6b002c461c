#pragma once
// Globals of menu rooms, levels, selector, shop, daily bonus, tutorial, online services.
#include <array>
#include <optional>
#include <string>

#include "core/global_list.h"

#define FRONTEND_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                     \
    FAMILY(ranking, 0, 100)

struct frontend_globals {
    // The Top-100 list as the ranking overlay last read it: scores and names of places 0..100.
    GLOBALS_DECLARE(FRONTEND_GLOBALS)
    std::array<std::string, 101> rankname{};

    void visit(engine::field_visitor& v) {
        GLOBALS_VISIT(FRONTEND_GLOBALS)
        for (int i = 0; i <= 100; ++i) v.text("rankname_" + std::to_string(i), rankname[i]);
    }
};

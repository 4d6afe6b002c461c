#pragma once
// The prize-lamp board `tablero`: lamps that each stand for one rung of one line counter, lit
// once that counter is greater than the rung's threshold, with one lamp table for every machine
// (lamp numbers 1..191). The lit state is worked out while drawing, so the base picture follows
// a change one frame after the symbol's test. What differs by machine is its descriptor's
// `board`: the dormant card board lights lamps 1..60 by its own counters, Metro adds an overlay
// to lit lamps, Alien's lamps take their own strip one frame after their creation. No machine
// room places one.
#include <optional>

#include "engine/engine.h"
#include "tables/lamp_rules.h"

class tablero : public engine::instance {
    ENGINE_OBJECT(tablero)
public:
    double idd = 0;
    double active = 0;  // lit, as last drawn

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override {
        v.num("idd", idd);
        v.num("active", active);
    }

    static constexpr int lit_tint = 16759040;  // sky blue
};

namespace tables {

struct board_lamp {
    lamp_rule rule;
    int symbol = 0;        // frame of the symbol
    int tint = 16777215;   // colour of the symbol
};
// The board's lamp table entry of a lamp number; nothing for 171, 172 and numbers outside 1..191.
std::optional<board_lamp> board_entry(int idd);

}  // namespace tables

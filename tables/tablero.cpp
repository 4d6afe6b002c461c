/*
 * Draws a prize lamp from its number: the number picks a block of the lamp table, the block yields
 * a counter and a threshold, and that test decides the lit state. Drawing stores the result in
 * active, which the next draw reads for the base picture. A machine's board look can replace the
 * shared test.
 */
#include "tables/tablero.h"

#include "core/game.h"
#include "core/machine.h"

ENGINE_REGISTER_OBJECT(tablero)

namespace tables {

namespace {

// The board's lamp table. `symbol` -1 shows the line's own number.
struct board_block {
    ladder_block lamps;
    int symbol;
    // Blue, green, red from the high byte down, so 16776960 (0xFFFF00) is cyan.
    int tint;
};

constexpr int white = 16777215;
using c = counter;

const std::vector<board_block>& board_blocks() {
    static const std::vector<board_block> v = {
        {{1, 36, c::fruta, 1, 4}, -1, white},
        {{37, 44, c::fruta, 1, 1, 4}, -1, white},
        {{45, 50, c::fruta, 10, 6}, 10, white},
        {{51, 54, c::fruta, 11, 4}, 11, 16776960},  // cyan
        {{55, 58, c::fruta, 12, 4}, 11, 255},       // red
        {{59, 62, c::fruta, 13, 4}, 11, 16711935},  // magenta
        {{63, 66, c::fruta, 14, 4}, 11, 65280},     // green
        {{67, 116, c::fruta, 1, 10}, -1, white},
        {{117, 120, c::fruta, 10, 4}, 6, white},
        {{121, 136, c::fruta, 6, 4}, 8, white},
        {{137, 142, c::fruta, 11, 6}, 7, white},
        {{143, 152, c::fruta, 12, 10}, 8, white},
        {{153, 158, c::fruta, 7, 6}, 7, white},
        {{159, 164, c::fruta, 8, 6}, 8, white},
        {{165, 170, c::fruta, 9, 6}, 9, white},
        {{173, 182, c::fruta, 6, 10}, 6, white},
        {{183, 187, c::fruta, 10, 5}, 10, white},
        {{188, 191, c::fruta, 1, 4}, 16, white},
    };
    return v;
}

}  // namespace

std::optional<board_lamp> board_entry(int idd) {
    for (const board_block& b : board_blocks()) {
        const ladder_block& l = b.lamps;
        if (idd < l.first_id || idd > l.last_id) continue;
        // The quotient picks the counter and the remainder the rung: lamp 6 in the block 1..36 has
        // offset 5, and with 4 rungs per counter that gives counter 2, second rung.
        const int off = idd - l.first_id;
        const lamp_rule r{l.what, l.first_index + off / l.per, l.base + off % l.per};
        return board_lamp{r, b.symbol < 0 ? r.index : b.symbol, b.tint};
    }
    return std::nullopt;
}

}  // namespace tables

void tablero::on_create() {
    if (!sprite_index) set_sprite("stablero");
    image_speed = 0;
    idd = 0;
    active = 0;
    alarm[0] = 1;  // the machine number is known from the next frame on
}

void tablero::on_alarm(int n) {
    if (n != 0) return;
    const machine_descriptor* m = current_machine(game());
    // Replaces even a sprite set before creation; without a board or a sprite name the current one
    // stays.
    if (m && m->board && !m->board->sprite.empty()) set_sprite(m->board->sprite);
}

void tablero::on_draw(engine::canvas& c) {
    if (!sprite_index) return;
    const globals& g = game().g;
    const double s = image_xscale;  // one scale for both axes
    auto frame = [&](int f, int tint, double alpha) { c.sprite(sprite_index, f, x, y, s, s, 0, tint, alpha); };
    const machine_descriptor* m = current_machine(game());
    // Stands in when there is no machine or board; static, so the reference below needs no copy.
    static const board_look common{};
    const board_look& look = m && m->board ? *m->board : common;
    // The base shows last frame's state; the symbol's test sets this frame's.
    if (active == 0)
        frame(look.base, engine::c_white, 1);
    else
        frame(look.lit_base >= 0 ? look.lit_base : look.base, lit_tint, 0.8);
    if (look.own_lit) {
        // A number outside 1..own_last draws only the base and leaves active as it was.
        if (auto k = tables::selector(idd, 1, look.own_last)) {
            frame(look.own_symbol, engine::c_white, 1);
            active = look.own_lit(g, *k) ? 1 : 0;
        }
        return;
    }
    const auto k = tables::selector(idd, 1, 191);
    if (const auto e = k ? tables::board_entry(*k) : std::nullopt) {
        frame(e->symbol, e->tint, 1);
        active = tables::lit(g, e->rule) ? 1 : 0;
    }
    // Placed after the test, so the overlay follows this frame's state: a lamp that lights now
    // gets its overlay one frame before its lit base.
    if (look.lit_overlay >= 0 && active == 1) frame(look.lit_overlay, engine::c_white, 0.8);
}

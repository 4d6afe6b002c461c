// The Carnaval table: a last ball whose hole gave wheel steps ends the round only once the
// wheel has turned them (the wheel's alarm 2). The stop and the countdown end it at once; the
// wheel then turns the steps left after the round end, and their positions are not paid.
#include "core/game.h"
#include "core/machine.h"
#include "machines/machine_kit.h"
#include "machines/carnival/carnival_end.h"
#include "machines/carnival/carnival_wheel.h"

namespace {

using engine::rgb;

using namespace prize_kit;

end_path after_the_wheel() {
    end_path p;
    p.piece_present = [](pinball_game& game) { return game.exists<carnaval_ruleta>(); };
    p.arm = [](pinball_game& game, end_cause cause) {
        if (cause != end_cause::last_ball || game.g.aumentador_brutal <= 0) return false;
        carnaval_end_after_steps(game, carnaval_end_wait);
        return true;
    };
    return p;
}

// Six lines (line 1 owns flag 232; 222 is PAC's), then the four wheel groups.
prize_table prizes() {
    return {.rows = {add(1, 4, 5, 232), add(2, 4, 8, 223), add(3, 4, 15, 224), add(4, 4, 25, 225),
                     add(5, 3, 50, 226), add(6, 5, 70, 227), add_all({7, 10, 14, 17, 21}, 90, 228),
                     add_all({8, 9, 16, 18}, 15, 229), add_all({11, 12, 19, 20}, 10, 230),
                     add_all({13, 15, 22, 23}, 5, 231)}};
}

const sheet_lines carnaval_lines = {
    {},
    {3}, {1, 6}, {2}, {1}, {2, 6}, {3}, {4, 6}, {1}, {2}, {1},
    {4, 6}, {2, 3, 5}, {1, 5}, {4, 5}, {1, 3, 5}, {4}, {2}, {4}, {2, 3, 6}, {1, 6},
};
// Wheel steps by hole id: the number the hole would carry in the standard layout.
const std::vector<int> carnaval_steps = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0, 0, 12, 13, 14, 15, 16};


room_spec room() {
    using namespace room_kit;
    room_spec r = table(true, with(holes(20), {lamps("l", id_range(1, 47))}));
    r.later_pieces = {"carnaval_ruleta"};
    return r;
}

const machine_registrar registered{{
    .mesa = 23,
    .name = "Carnaval",
    .room = "Pinball_Carnaval",
    .tile = 14,
    .title = "CARNAVAL",
    .rule = ball_rule{5, 7, false},
    .flags = flag_range{223, 232},
    .end = after_the_wheel(),
    .voices = true,
    .ghost_zeros = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{carnaval_lines, number_layout::none, after_row::clear, {}, carnaval_steps},
    .labels = hole_label_style::numbers,
    .drawing = hole_drawing_rule{.hint_limit = 8,
                                 .run_hint_base = false,
                                 .threshold = line_thresholds({{1, 4, 4}, {5, 5, 3}, {6, 6, 5}}),
                                 .layer = hole_drawing_rule::wheel_target},
    .free_lines = {{{1, 4}, {}, {}}},
    .runs = run_rule{.clear_first = 1, .clear_last = 23},
    .holes = hole_look{rgb(232, 182, 52), rgb(118, 78, 10), rgb(255, 242, 166), rgb(28, 0, 40), rgb(104, 20, 124),
                       rgb(255, 96, 204), rgb(255, 150, 0), rgb(60, 230, 255), rgb(60, 220, 90), rgb(255, 60, 60),
                       rgb(178, 0, 120), rgb(255, 215, 0), rgb(255, 255, 255), rgb(60, 0, 40)},
    .pieces = room(),
}};

}  // namespace

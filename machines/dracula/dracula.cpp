// The Dracula table: its gift holes spin the reels and pay the gift lines.
#include "core/machine.h"
#include "machines/dracula/dracula_gifts.h"
#include "machines/machine_kit.h"

namespace {

using engine::rgb;

using namespace prize_kit;

// The nine lines; the gift holes and lines go out first, and the bonus reels may already have
// paid into the win.
prize_table prizes() { return {.rows = nine_lines(4, 3, lines_low, 124)}; }

room_spec room() {
    using namespace room_kit;
    return table(false, with(holes(20), {lamps("l", doubled_lines())}));
}

const machine_registrar registered{with_gift_holes({
    .mesa = 15,
    .name = "Dracula",
    .room = "Pinball_Dracula",
    .tile = 4,
    .title = "DRÁCULA",
    .rule = ball_rule{4, 4, false},
    .flags = flag_range{124, 132},
    .voices = true,
    .ghost_zeros = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{monkey_lines(), number_layout::none, after_row::nothing},
    .labels = hole_label_style::numbers,
    .drawing = hole_drawing_rule{.hint_limit = 5,
                                 .threshold = line_thresholds({{1, 8, 4}, {9, 9, 3}}),
                                 .layer = hole_drawing_rule::gift_marks},
    .holes = hole_look{rgb(70, 62, 72), rgb(20, 14, 18), rgb(210, 200, 212), rgb(10, 0, 0), rgb(76, 4, 14),
                       rgb(236, 30, 40), rgb(255, 170, 30), rgb(90, 220, 255), rgb(186, 70, 255), rgb(255, 210, 80),
                       rgb(44, 4, 10), rgb(210, 24, 40), rgb(255, 226, 226), rgb(20, 0, 0)},
    .pieces = room(),
})};

}  // namespace

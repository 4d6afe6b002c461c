// The Dinosaurs table: Dracula's gift holes on a field of its own.
#include "core/machine.h"
#include "machines/dracula/dracula_gifts.h"
#include "machines/machine_kit.h"

namespace {

using engine::rgb;

using namespace prize_kit;

// The nine lines; the gift holes and lines go out first, and the bonus reels may already have
// paid into the win.
prize_table prizes() { return {.rows = nine_lines(4, 3, lines_low, 186)}; }

room_spec room() {
    using namespace room_kit;
    return table(true, with(holes(20), {lamps("l", doubled_lines())}));
}

const machine_registrar registered{with_gift_holes({
    .mesa = 19,
    .name = "Dinosaurs",
    .room = "Pinball_Dinosaurs",
    .tile = 5,
    .title = "DINOSAURIOS",
    .rule = ball_rule{4, 6, false},
    .flags = flag_range{186, 194},
    .ghost_zeros = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{monkey_lines(), number_layout::none, after_row::nothing},
    .labels = hole_label_style::numbers,
    .drawing = hole_drawing_rule{.hint_limit = 7,
                                 .threshold = line_thresholds({{1, 8, 4}, {9, 9, 3}}),
                                 .layer = hole_drawing_rule::gift_marks},
    .holes = hole_look{rgb(160, 140, 116), rgb(76, 60, 46), rgb(236, 222, 196), rgb(28, 18, 8), rgb(92, 68, 40),
                       rgb(255, 156, 60), rgb(255, 200, 20), rgb(70, 210, 255), rgb(90, 210, 60), rgb(255, 140, 40),
                       rgb(92, 62, 40), rgb(240, 220, 170), rgb(255, 242, 214), rgb(46, 28, 10)},
    .pieces = room(),
})};

}  // namespace

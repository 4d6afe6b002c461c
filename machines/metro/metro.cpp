// The Metro table: each landing visits a station; the round ends after the route payout, which
// the dispenser's alarm 5 waits for. The stations are cleared at the round start, the collect,
// the room start and after the settlement.
#include "core/dispenser_end.h"
#include "core/game.h"
#include "core/machine.h"
#include "core/round_actions.h"
#include "machines/metro/logica_metro.h"
#include "machines/machine_kit.h"
#include "machines/metro/metro_hints.h"
#include "machines/metro/metro_system.h"

namespace {

using engine::rgb;

using namespace prize_kit;

void round_gifts(pinball_game& game) {
    _reset_idmetro(game);
    game.rng.randomize();
    arm_all_named(game, "logica_metro", 0, 1);
}

// The stop marks of the four levels' routes.
void stop_marks(pinball_game& game, hueco& h, engine::canvas& c) {
    regalos_facil_metro(game, h, c);
    regalos_medio_metro(game, h, c);
    regalos_dificil_metro(game, h, c);
    regalos_loco_metro(game, h, c);
}

// When the table lamps' gift blink ends, one of four station pairs, each equally likely, is
// marked; the route panels check for a completed route in the next frame.
struct station_pair {
    int a, b;
};
constexpr station_pair gift_pairs[] = {{20, 6}, {8, 11}, {12, 19}, {1, 16}};

void lamp_gift(pinball_game& game) {
    const station_pair& p = gift_pairs[game.rng.irandom(static_cast<long long>(std::size(gift_pairs)) - 1)];
    game.g.idmetro[p.a] = 1;
    game.g.idmetro[p.b] = 1;
    for (logica_metro* panel : game.each<logica_metro>()) panel->alarm[1] = 1;
}

// The nine lines; route payouts may already stand in the win, and the stations are cleared after.
prize_table prizes() { return {.rows = nine_lines(4, 3, lines_high, 133)}; }

room_spec room() {
    using namespace room_kit;
    id_list panels{"logica_metro", "moding", {}, {"facil", "medio", "dificil", "loco"}, true};
    return table(true, with(holes(20), {lamps("l", doubled_lines()), panels}));
}

const machine_registrar registered{{
    .mesa = 16,
    .name = "Metro",
    .room = "Pinball_Metro",
    .tile = 6,
    .title = "METRO",
    .rule = ball_rule{4, 6, false},
    .flags = flag_range{133, 141},
    .landing_feature = metro_system,
    .end = dispenser_end_path(5, 15),
    .round_gifts = round_gifts,
    .round_collect = _reset_idmetro,
    .room_start = _reset_idmetro,
    .settle_after = _reset_idmetro,
    .voices = true,
    .ghost_zeros = true,
    .marks = stop_marks,
    .prizes = prizes(),
    .sheet = scoring_sheet{lines_777(), number_layout::none, after_row::nothing},
    .labels = hole_label_style::stations,
    .drawing = hole_drawing_rule{.hint_limit = 7,
                                 .threshold = line_thresholds({{1, 8, 4}, {9, 9, 3}}),
                                 .layer = hole_drawing_rule::stop_marks},
    .free_lines = {{{1, 8}, {1, 8}, {}}},
    .lamp_gift = lamp_gift,
    .holes = hole_look{rgb(206, 210, 218), rgb(86, 92, 104), rgb(255, 255, 255), rgb(26, 30, 40), rgb(84, 90, 106),
                       rgb(250, 190, 20), rgb(255, 120, 0), rgb(40, 170, 255), rgb(0, 196, 90), rgb(255, 255, 255),
                       rgb(255, 255, 255), rgb(20, 70, 170), rgb(20, 52, 136), rgb(255, 255, 255), true},
    .pieces = room(),
    .board = board_look{.lit_overlay = 10},  // the lit lamps' station mark
}};

}  // namespace

// The Payaso table: its intro takes over the round start. The play button's alarms stop the
// random multiplier (480 frames), give the round's gifts (550) and release the first ball 60
// frames later; the multiplier the display stopped on multiplies the rows that say so.
#include "core/buttons.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/machine.h"
#include "machines/machine_kit.h"
#include "core/round_actions.h"
#include "tables/azar.h"
#include "tables/regalos.h"

namespace {

using engine::rgb;

using namespace prize_kit;

constexpr int multiplier_stop = 480, gifts_at = 550, first_ball_after = 60;
constexpr int random_bonus_draw = 61;

void intro(pinball_game& game, botones& play_button) {
    play_button.alarm[0] = multiplier_stop;
    play_button.alarm[1] = gifts_at;
    for (azar* a : game.each<azar>()) a->emped = 1;
}

// The intro holds the first ball back until the button's alarm 2 releases it.
bool ball_coming(pinball_game& game) {
    for (botones* b : game.each<botones>())
        if (b->alarm[1] > 0 || b->alarm[2] > 0) return true;
    return false;
}

void button_alarm(pinball_game& game, botones& button, int n) {
    auto& g = game.g;
    switch (n) {
        case 0:  // the multiplier stops
            for (azar* a : game.each<azar>()) a->emped = 0;
            break;
        case 1:  // the gifts of the intro
            game.audio.play("aregalo", 1, false);
            game.audio.stop("inicio_payaso");
            regalos(game);
            _reset_numinics(game);
            _reset_jackpots(game);
            g.premios_pac = 0;
            g.luz_entrante = 0;
            for (hueco* h : game.each<hueco>()) h->reala = 0;
            for (int i = 1; i <= 3; ++i)
                g.valor_gratis[static_cast<std::size_t>(i)] = static_cast<double>(game.rng.irandom(16));
            Regalos_Numeros(game);
            for (hueco* h : game.each<hueco>()) h->alarm[1] = random_bonus_draw;
            button.alarm[2] = first_ball_after;
            break;
        case 2:  // the first ball
            for (disepensador* d : game.each<disepensador>()) d->preparado = 1;
            break;
        default:
            break;
    }
}

// Runs from 5, the nine lines, line 10 times the random multiplier.
prize_table prizes() {
    auto rows = run_rows(11, 17);
    append(rows, nine_lines(4, 3, lines_high, 29));
    prize_row clown = add(10, 5, 10, 38);
    clown.times_multiplier = true;
    rows.push_back(clown);
    return {.rows = rows};
}

// 777's lines plus line 10.
const sheet_lines payaso_lines = {
    {},
    {1, 7}, {2, 4, 10}, {1, 5}, {3, 4}, {1, 6, 10}, {2, 7}, {2, 8, 10}, {2, 3, 6}, {1, 4, 5}, {3, 4, 6},
    {1, 8, 10}, {4, 5, 8, 9}, {3, 6, 9}, {1, 3, 9}, {2, 5, 7, 9}, {3, 8}, {1, 2}, {4, 8}, {6, 7, 10},
    {5, 7, 10},
};

room_spec room() {
    using namespace room_kit;
    room_spec r = table(true, with(holes(20), {lamps("l", id_range(1, 50)), lamps("n", id_range(1, 16))}));
    r.pieces.push_back("azar");
    return r;
}

const machine_registrar registered{{
    .mesa = 4,
    .name = "Payaso",
    .room = "Pinball_Payaso",
    .tile = 3,
    .title = "EL PAYASO",
    .rule = ball_rule{4, 7, true},
    .flags = flag_range{29, 38},
    .round_intro = intro,
    .ball_coming = ball_coming,
    .button_alarm = button_alarm,
    .start_sounds = {"inicio_payaso"},
    .extra_ball_sound = "aumento_payaso",
    .prize_multiplier = tables::azar_multiplier,
    .voices = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{payaso_lines, number_layout::standard, after_row::runs_then_clear},
    .labels = hole_label_style::numbers,
    .run_window = 5,
    .drawing = hole_drawing_rule{.hint_limit = 8,
                                 .bonus_mark = true,
                                 .threshold = line_thresholds({{1, 8, 4}, {9, 9, 3}, {10, 10, 5}})},
    .free_lines = {{{1, 8}, {1, 8}, {}}},
    .runs = run_rule{.shortest = 5, .first_line = 11, .clear_first = 11},  // no run of four; fruta_10 pays a line
    .holes = hole_look{rgb(232, 44, 54), rgb(120, 12, 22), rgb(255, 206, 130), rgb(16, 10, 40), rgb(60, 54, 138),
                       rgb(255, 226, 40), rgb(255, 150, 0), rgb(60, 230, 255), rgb(60, 220, 90), rgb(255, 226, 40),
                       rgb(52, 64, 170), rgb(255, 215, 40), rgb(255, 255, 255), rgb(16, 18, 80)},
    .pieces = room(),
}};

}  // namespace

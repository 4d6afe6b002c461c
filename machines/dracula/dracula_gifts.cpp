#include "machines/dracula/dracula_gifts.h"

#include "core/buttons.h"
#include "core/game.h"
#include "machines/dracula/dracula_system.h"
#include "machines/machine_kit.h"
#include "tables/lamp_builder.h"

namespace {

constexpr int gift_line_draw = 61;

double gift_line(pinball_game& game) { return static_cast<double>(game.rng.irandom_range(1, 8)); }

void round_setup(pinball_game& game, botones& play_button) {
    arm_all_named(game, "logica_dracula", 0, 1);
    arm_all_named(game, "logica_medio_dracula", 0, 1);
    play_button.alarm[0] = gift_line_draw;
}

// The three gift lines, drawn by the play button: each differs from the ones before it.
void button_alarm(pinball_game& game, botones& button, int n) {
    auto& lines = game.g.regalo_dracula_2;
    switch (n) {
        case 0:
            if (button.idd != 2) return;
            for (int i = 1; i <= 3; ++i) lines[static_cast<std::size_t>(i)] = gift_line(game);
            for (engine::instance* l : game.each_named("logica_medio_dracula")) l->set_field("num", 0);
            button.alarm[1] = 1;
            break;
        case 1:  // line 2 until it differs from line 1
            if (lines[2] == lines[1]) {
                lines[2] = gift_line(game);
                button.alarm[1] = 1;
            } else {
                button.alarm[2] = 1;
            }
            break;
        case 2:  // then line 3 until it differs from both
            if (lines[3] == lines[1] || lines[3] == lines[2]) {
                lines[3] = gift_line(game);
                button.alarm[2] = 1;
            }
            break;
        default:
            break;
    }
}

void room_start(pinball_game& game) {
    auto& g = game.g;
    for (int i = 1; i <= 20; ++i) g.regalo_dracula[static_cast<std::size_t>(i)] = 0;
    for (int i = 1; i <= 3; ++i) g.regalo_dracula_2[static_cast<std::size_t>(i)] = 0;
}

// The round's gift holes and gift lines go out in the next frame; the bonus reels may already
// have paid into the win.
void settle_before(pinball_game& game) { arm_all_named(game, "logica_dracula", 2, 1); }

}  // namespace

machine_descriptor with_gift_holes(machine_descriptor d) {
    d.landing_feature = dracula_system;
    d.round_setup = round_setup;
    d.button_alarm = button_alarm;
    d.room_start = room_start;
    d.settle_before = settle_before;
    if (d.pieces) {
        using namespace room_kit;
        for (id_list& l : std::vector<id_list>{ids("logica_dracula", "ide", id_range(1, 20), true),
                                               ids("logica_medio_dracula", "ida", id_range(1, 8), true),
                                               ids("Rodillos_5x5", "idhe", id_range(1, 3), true)})
            d.pieces->ids.push_back(std::move(l));
        // Holes 12..15 carry no number: their gift lamps show the wall picture.
        d.pieces->sprites = {{"logica_dracula", "ide", {12, 13, 14, 15}, "s_logica_mur"}};
    }
    return d;
}

// Dracula and Dinosaurs: the reels stand in the middle of the band; the lines go round them,
// and line 9's second copy stands right under the reels.
tables::lamp_room gift_lamps(std::string room, std::string theme) {
    using namespace tables;
    using namespace tables::lamp_kit;
    lamp_room r = make(std::move(room), std::move(theme));
    builder b(r);
    b.lines(50, 292, "LÍNEAS", "l", nine_lines(plain_pays, true, 1, 3));
    b.lines(520, 296, "LÍNEAS", "l", nine_lines(plain_pays, true, 4, 6));
    b.lines(50, 650, "LÍNEAS", "l", nine_lines(plain_pays, true, 7, 9));
    b.lines(570, 654, "BONO", "l", {general_line(9, 50, false)});
    b.finish();
    return r;
}

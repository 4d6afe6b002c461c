/*
 * Runs a PAC shot from the moving chase light to the reset after it. While in_game_pac is 0 the
 * controller moves luz_paquito; once it is 1 the level stands still and decides which entrances
 * light up. A touching ball sets an entrance's alarm 0, whose handler judges the shot by the
 * entrance's state and picture, ends the round and sets alarm 1, which clears the table. The lamps
 * follow the level and the streak through the shared globals and change neither.
 */
#include "machines/pac/pac_pieces.h"

#include "core/ball.h"
#include "core/game.h"
#include "core/round_end.h"

ENGINE_REGISTER_OBJECT(entrada_paco)
ENGINE_REGISTER_OBJECT(cuadro_paco)
ENGINE_REGISTER_OBJECT(control_pacos)
ENGINE_REGISTER_OBJECT(luz_paco)
ENGINE_REGISTER_OBJECT(luz_acumulado_paco)

namespace pac {

namespace {
// The lit entrances of each chase level.
constexpr std::array<std::array<int, 4>, levels> lit_sets = {{
    {3, 6, 8, 11},
    {5, 7, 10, 0},
    {6, 8, 0, 0},
    {7, 0, 0, 0},
    {8, 0, 0, 0},
}};
}  // namespace

// A level outside 1 to 5 lights nothing. Zeros pad the shorter sets and are skipped, so an
// entrance numbered 0 never matches. For example, entrance 7 is lit at level 2 but not at level 3.
bool lit_at(double level, double swi) {
    for (int l = 1; l <= levels; ++l) {
        if (level != l) continue;
        for (int e : lit_sets[static_cast<std::size_t>(l - 1)])
            if (e != 0 && swi == e) return true;
    }
    return false;
}

// Moves the level up and down between 1 and 5, with paso holding the direction. At 5 the same call
// turns round and steps to 4, while at 1 one call is spent on turning, so level 1 lasts two calls
// and level 5 one.
void chase(double& level, double& paso) {
    if (paso == 1) {
        if (level < levels) {
            level += 1;
            return;
        }
        paso = 2;
    }
    if (level > 1)
        level -= 1;
    else
        paso = 1;
}

}  // namespace pac

// ---------------------------------------------------------------- entrance

void entrada_paco::on_create() {
    set_sprite("sentrada_paco");
    image_speed = 0;
    image_index = pac::dark;
    solid = false;
}

void entrada_paco::fields(engine::field_visitor& v) {
    v.num("swi", swi);
    v.num("estado", estado);
    v.num("activeee", activeee);
}

void entrada_paco::on_step() {
    auto& gm = game();
    const auto& g = gm.g;
    if (gm.audio.is_playing("aregalo")) {  // the start jingle: any picture, anew every frame
        image_index = static_cast<double>(gm.rng.irandom(pac::jingle));
        return;
    }
    // The entrance's own state comes before the round's, so a hit or jackpot picture stays up
    // until the reset.
    if (estado == 1) {
        image_index = pac::hit;
    } else if (estado == 2) {
        image_index = pac::jackpot;
    } else if (g.in_game_pac == 0) {
        image_index = pac::dark;
    } else if (g.luz_acum_pac < pac::streak_for_jackpot) {
        image_index = pac::lit_at(g.luz_paquito, swi) ? pac::lit : pac::dark;
    } else if (swi == pac::jackpot_entrance) {
        // With the streak full the chase sets light nothing, and this entrance is the one that can
        // win.
        estado = 2;  // armed: shows the jackpot from the next frame on
    } else {
        image_index = pac::dark;
    }
}

void entrada_paco::judge(pinball_game& game) {
    auto& g = game.g;
    // One judgement per shot: a second entrance touched by the same ball leaves the round alone.
    if (activeee != 0 || g.pac_tiro_juzgado != 0) return;
    bool hit = false;
    if (estado == 2) {
        hit = true;
    } else if (picture() == pac::lit || picture() == pac::hit) {
        hit = true;
        estado = 1;
    }
    // Mark and result are stored before game_ending runs, so code reached from there already finds
    // this shot judged.
    g.pac_tiro_juzgado = 1;
    g.luz_entrante = hit ? 1 : 0;
    g.game_final = 0;
    game_ending(game);
    activeee = 1;
    alarm[1] = pac::reset_frames;
}

// Clears every entrance, not just the one that judged, and lets the chase move again. The streak
// is left as it is.
void entrada_paco::reset_table(pinball_game& game) {
    auto& g = game.g;
    for (ball* b : game.each<ball>()) b->destroy();
    g.in_game_pac = 0;
    g.pac_tiro_juzgado = 0;
    for (entrada_paco* e : game.each<entrada_paco>()) {
        e->image_index = pac::dark;
        e->estado = 0;
        e->activeee = 0;
    }
}

void entrada_paco::on_alarm(int n) {
    if (n == 0) judge(game());
    if (n == 1) reset_table(game());
}

// ---------------------------------------------------------------- block

void cuadro_paco::on_create() {
    set_sprite("scuadro_paco");
    image_speed = 0;
    solid = true;
}

// ---------------------------------------------------------------- chase light

void control_pacos::on_create() { paso = 1; }

void control_pacos::on_step() {
    auto& g = game().g;
    // The light stops on whatever level it held when the round began.
    if (g.in_game_pac == 0) pac::chase(g.luz_paquito, paso);
}

// ---------------------------------------------------------------- lamps

void luz_paco::on_create() {
    set_sprite("s_luz_paco");
    image_speed = 0;
    visible = false;
}

void luz_paco::on_step() {
    auto& gm = game();
    const auto& g = gm.g;
    const bool jackpot = g.luz_acum_pac == pac::streak_for_jackpot;
    if (luz_interna == 6) {
        // The name check swaps the sprite once instead of on each step.
        if (!sprite_index || sprite_index->name != "s_luz_pinball_v3") set_sprite("s_luz_pinball_v3");
        // A fresh random draw each step makes the lamp flicker.
        visible = jackpot && g.in_game_pac == 1 && gm.rng.irandom(1) == 1;
        return;
    }
    image_index = luz_interna >= 1 && luz_interna <= pac::levels ? luz_interna - 1 : 0;
    // At most one level shows at a time, and none while the streak is at its jackpot value.
    visible = !jackpot && g.luz_paquito == luz_interna;
}

void luz_acumulado_paco::on_create() {
    set_sprite("s_luz_acumulado_paco");
    image_speed = 0;
    visible = false;
}

void luz_acumulado_paco::on_step() {
    const auto& g = game().g;
    image_index = luz_interna >= 1 && luz_interna <= 5 ? luz_interna - 1 : 0;
    // The lamps add up: a streak of 3 shows 1, 2 and 3. The lower bound keeps a lamp numbered 0
    // dark when the streak is 0.
    visible = luz_interna >= 1 && g.luz_acum_pac >= luz_interna;
}

namespace {
// An entrance takes the ball that touches it (it judges in the next frame); a block holds the
// ball over the entrance above it.
[[maybe_unused]] const bool met = [] {
    register_ball_contact({&engine::type_of<entrada_paco>, [](ball& b, engine::instance& entrance) {
                               entrance.alarm[0] = 1;
                               b.hspeed = 0;
                               // The ball covers nine tenths of the way to the entrance's centre:
                               // from 100 towards 120 it lands at 118.
                               b.x += (entrance.x - b.x) * 0.9;
                           }});
    register_ball_contact({&engine::type_of<cuadro_paco>, [](ball& b, engine::instance& block) {
                               b.hspeed = 0;
                               b.vspeed = 0;
                               b.x = block.x;
                           }});
    return true;
}();
}  // namespace

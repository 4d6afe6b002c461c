// The board's set-up, its cells, the bet buttons and their displays.
#include "core/game.h"
#include "core/input_guard.h"
#include "dormant/fruit_board/fruit_board.h"
#include "dormant/fruit_board/fruit_rules.h"

// Empties the board when its room starts, then turns presses and holds of the bet buttons into
// units on a fruit, charged to the balance as they are placed. A button takes its pressed frame
// first, and only that frame together with bets_open() lets it reach place(). The bets live in the
// shared frutapuesta array, which the displays read again at each draw.
ENGINE_REGISTER_OBJECT(obj_controlcuad)
ENGINE_REGISTER_OBJECT(obj_fruta)
ENGINE_REGISTER_OBJECT(obj_boton)
ENGINE_REGISTER_OBJECT(obj_frutapuesta)

namespace fruit {

// A machine number other than 102 counts as 101, so callers have just two boards to handle.
int board(const pinball_game& game) { return game.g.mesa == high ? high : low; }

bool bets_open(pinball_game& game) {
    return !game.exists<obj_luzcuad>() && !game.exists<obj_luzregalo>() && game.g.lapuesta == 0 &&
           game.g.ganado == 0;
}

// Not the opposite of bets_open(): with 3 units placed and nothing running both are true, so more
// bets fit in while the coin value is already locked.
bool cycle_open(pinball_game& game) {
    return bets_on_board(game.g) > 0 || game.exists<obj_luzcuad>() || game.exists<obj_luzregalo>() ||
           game.g.lapuesta != 0 || game.g.ganado != 0;
}

void show_pressed(engine::instance& button) {
    if (!overlay_open(game(), ranking_overlay)) button.image_index = 1;
}

}  // namespace fruit

void release_button::on_held() { fruit::show_pressed(*this); }
void release_button::on_global_released() { image_index = 0; }

void hold_button::on_global_released() {
    image_index = 0;
    frames = 0;
    repeats = 0;
    step = 1;
}

bool hold_button::repeat_due(int gap) {
    if (frames < gap) {
        frames += 1;
        return false;
    }
    // Starts at 1 because this call is itself the first frame of the next gap: with a gap of 6 the
    // first repeat comes on call 7, then on 13 and 19.
    frames = 1;
    return true;
}

void hold_button::fields(engine::field_visitor& v) {
    v.num("frames", frames);
    v.num("repeats", repeats);
    v.num("step", step);
}

void obj_controlcuad::on_create() {
    auto& g = game().g;
    for (int f = 1; f <= 10; ++f) g.frutapuesta[f] = 0;
    for (int f = 1; f <= 9; ++f) g.apuestaback[f] = 0;
    g.lapuesta = 0;
    g.xin = fruit::first_x;
    g.yin = fruit::first_y;
}

void obj_controlcuad::on_draw(engine::canvas& c) {
    c.sprite(engine::find_sprite(fruit::board(game()) == fruit::high ? "sfrutas_tablero_102" : "sfrutas_tablero_101"),
             0, 0, 0);
}

// ---------------------------------------------------------------- bet buttons

namespace {

// One placement of `units` on the button's fruit, charged at the coin value; the repeat memory
// goes, so hand-placed bets replace the last cycle's.
void place(pinball_game& gm, int fruit, double units, double before) {
    auto& g = gm.g;
    // The sound rises with the stack: 50 units already there give a pitch of 1.05.
    gm.audio.set_pitch("aumento", 1 + 0.001 * before);
    gm.audio.play("aumento", 1, false);
    g.frutapuesta[fruit] += units;
    g.saldo -= units * g.moned;
    g.apuesta = 1;
    for (int f = 1; f <= 9; ++f) g.apuestaback[f] = 0;
}

}  // namespace

void obj_boton::on_create() {
    set_sprite("sfruta_boton");
    image_speed = 0;
    image_index = 0;
}

void obj_boton::on_pressed() {
    auto& gm = game();
    if (overlay_open(gm, reward_dialog)) return;
    fruit::show_pressed(*this);
    // Under the ranking overlay show_pressed() leaves the frame alone, so a button at rest stops
    // here without betting.
    if (image_index != 1) return;
    const int f = static_cast<int>(fruta);
    if (f < 1 || f > 9) return;
    if (fruit::bets_open(gm) && gm.g.frutapuesta[f] < 99) place(gm, f, 1, gm.g.frutapuesta[f]);
}

void obj_boton::on_held() {
    if (!repeat_due(6)) return;
    // The tenth repeat sets the step before the bet below, so it already places 10; the step then
    // stays at 10 until the release.
    if (repeats < 9) {
        repeats += 1;
    } else {
        repeats = 0;
        step = 10;
    }
    auto& gm = game();
    auto& g = gm.g;
    const int f = static_cast<int>(fruta);
    if (image_index != 1 || f < 1 || f > 9 || !fruit::bets_open(gm)) return;
    const double before = g.frutapuesta[f];
    if (before + step < 99) {
        place(gm, f, step, before);
    } else {
        // Only the units up to the limit of 99 are placed and charged: from 95 with a step of 10
        // that is 4.
        place(gm, f, 99 - before, before);
        g.frutapuesta[f] = 99;
    }
}

void obj_boton::fields(engine::field_visitor& v) {
    hold_button::fields(v);
    v.num("fruta", fruta);
}

void obj_frutapuesta::on_draw(engine::canvas& c) {
    auto& gm = game();
    // Keeps the index within 0 to 10 whatever number the display was given.
    const double bet = gm.g.frutapuesta[std::clamp(static_cast<int>(fruta), 0, 10)];
    const double dx = fruit::board(gm) == fruit::high ? 10 : 62;
    c.state.font = "digits";
    c.state.h = engine::halign::right;
    c.state.v = engine::valign::top;
    // Faint zeros lie under the number, right-aligned at the same point, like the unlit digits of
    // a display.
    c.text(x + dx, y + 3, "00", 1, 1, 0, engine::c_red, 0.3);
    c.text(x + dx, y + 3, engine::num_text(bet), 1, 1, 0, engine::c_red, 1);
}

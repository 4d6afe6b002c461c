/*
 * Turns a press on a machine tile into a room change and shows how many of a machine's prize flags
 * are set. Each step a tile's number sets its frame, the frame finds the machine, and the machine
 * supplies the room and the flag range. Flags are counted only when an alarm fires, so `valor`
 * holds the last result between counts. Tiles share a consumed mark and a last-press time in the
 * game's globals, which lets the first tile to accept a press shut out the others. The arrows
 * restart those alarms.
 */
#include "frontend/selector.h"

#include <array>
#include <cmath>

#include "core/game.h"
#include "core/input_guard.h"
#include "core/loading.h"
#include "core/modals.h"

ENGINE_REGISTER_OBJECT(selector_de_maquinta)
ENGINE_REGISTER_OBJECT(botoncitos_select)
ENGINE_REGISTER_OBJECT(cambio_select)

namespace {

// The old carousel label knows the first thirteen machines only.
constexpr int label_machines = 13;

// Tiles also stop for the ranking overlay; the label and the arrows below ask only
// `scr_any_modal_open`.
bool blocking_overlay_open() { return overlay_open(game(), modal_overlays | ranking_overlay); }

}  // namespace

std::optional<selector_machine> selector_machine_of(int index) {
    const machine_descriptor* m = machine_of_tile(index);
    if (!m) return std::nullopt;
    // A machine without flags of its own gets a default `flag_range`.
    return selector_machine{m->room, m->title, m->flags.value_or(flag_range{})};
}

double selector_progress(const flag_range& r) {
    const auto& flags = game().g.respuesta;
    int set = 0;
    // Both ends of the range count. An index outside the array adds nothing to `set` but stays in
    // the divisor: two flags set in a range whose count is 8 give 25.
    for (int i = r.first; i <= r.last; ++i)
        if (i >= 1 && i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)] == 1) ++set;
    return static_cast<double>(set) / r.count() * 100;
}

// ---------------------------------------------------------------- tiles

void selector_de_maquinta::on_create() {
    set_sprite("s_selector_maquinas");
    image_speed = 0;
    idddd = 0;
    valor = 0;
    press.init(1, 1.1);
    alarm[0] = 15;  // by then the room has given the tile its number
}

void selector_de_maquinta::recompute() {
    // A frame without a machine leaves `valor` as it was.
    if (auto m = selector_machine_of(static_cast<int>(image_index))) valor = selector_progress(m->flags);
}

void selector_de_maquinta::on_alarm(int n) {
    if (n == 0) recompute();
}

void selector_de_maquinta::on_held() { press.hold(); }
void selector_de_maquinta::on_mouse_leave() { press.let_go(); }

void selector_de_maquinta::on_step() {
    auto& gm = game();
    auto& g = gm.g;
    // Numbers start at 1 and frames at 0, so tile 3 shows frame 2. This runs before the overlay
    // check, so the frame is right even under a dialog, and the alarms can rely on it.
    image_index = idddd - 1;
    // Returning here also leaves the consumed mark untouched while an overlay is open.
    if (blocking_overlay_open()) return;
    const bool down = front::pointer_down(gm);
    if (!down) g._sel_touch_consumed = false;
    if (!down || g._sel_touch_prev) return;  // only a press edge
    if (g._sel_touch_consumed) return;
    const double now = gm.clock.running_ms();
    // With the last press at 1000 ms, one at 1200 is dropped and one at 1300 passes.
    if (now - g._last_seleccion_time < wait_ms) return;
    const double px = gm.input.ptr.room_x, py = gm.input.ptr.room_y;
    // The target is a square with its edges included: a tile at x 600 takes 425 to 775.
    if (px < x - reach || px > x + reach || py < y - reach || py > y + reach) return;
    // The press is used up before the machine is looked up, so a tile without one consumes it too.
    g._sel_touch_consumed = true;
    g._last_seleccion_time = now;
    const int index = static_cast<int>(image_index);
    const auto m = selector_machine_of(index);
    if (!m) return;
    engine::debug("SELECTOR >> Press idddd=" + engine::num_text(idddd) + " _idx=" + std::to_string(index) +
                  " touch=(" + engine::num_text(px) + "," + engine::num_text(py) + ") obj=(" + engine::num_text(x) +
                  "," + engine::num_text(y) + ") room=" + std::string(m->room));
    goto_room_safe(gm, m->room);
}

void selector_de_maquinta::on_draw(engine::canvas& c) {
    const double s = press.ease();
    c.sprite(sprite_index, image_index, x, y, s, s, 0, engine::c_white, image_alpha);
    c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, engine::c_white, image_alpha);
    const engine::sprite_def* bar = engine::find_sprite("s_barr_progress");
    c.sprite(bar, 0, x, y + 210, 1, 1, 0, engine::c_white, 1);
    // The full bar is 350 pixels wide, so 40 percent gives 140.
    const double w = std::clamp(valor, 0.0, 100.0) / 100 * 350;
    // The fill is cut to width, not squeezed, and starts at the bar's left end.
    if (w > 0 && bar) c.sprite_part(bar, 1, 0, 0, w, bar->height, x - 175, y + 190, 1, 1, engine::c_white, 1);
    // The text settings are copied here and put back at the end, so they don't leak into later
    // drawing.
    const auto keep = c.state;
    c.state.font = "";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    const std::string pct = engine::num_text(std::round(valor)) + "%";
    c.text(x + 2, y + 212, pct, 1, 1, 0, engine::c_black, 0.7);
    c.text(x, y + 210, pct, 1, 1, 0, engine::c_white, 1);
    c.state = keep;
}

void selector_de_maquinta::fields(engine::field_visitor& v) {
    v.num("idddd", idddd);
    v.num("valor", valor);
    v.num("escala", press.drawn);
    v.num("escala_objetivo", press.target);
}

// ---------------------------------------------------------------- progress label

void botoncitos_select::on_create() {
    valor = 0;
    alarm[0] = 15;
}

void botoncitos_select::on_alarm(int n) {
    if (n != 0) return;
    // The label takes only the frame from the tile and counts the flags itself. Each early return
    // keeps the current `valor`, which is 0 after creation or an arrow press.
    selector_de_maquinta* tile = game().first<selector_de_maquinta>();
    if (!tile) return;
    const int index = static_cast<int>(tile->image_index);
    if (index >= label_machines) return;
    if (auto m = selector_machine_of(index)) valor = selector_progress(m->flags);
}

void botoncitos_select::on_released() {
    if (scr_any_modal_open()) return;
    open_modal_reward("PROGRESO", "Gana premios para aumentar el progreso", "");
}

void botoncitos_select::on_draw(engine::canvas& c) {
    const auto keep = c.state;
    c.state.font = "Monster";
    const std::string t = "Progreso: " + engine::num_text(std::round(valor)) + "%";
    c.text(x + 3, y + 3, t, 2.4, 2.4, 0, engine::c_black, 1);
    c.text(x, y, t, 2.4, 2.4, 0, engine::c_yellow, 1);
    c.state = keep;
}

void botoncitos_select::fields(engine::field_visitor& v) { v.num("valor", valor); }

// ---------------------------------------------------------------- arrows

void cambio_select::on_create() {
    set_sprite("s_cambio_select");
    image_speed = 0;
    bloqueado = false;
    press.init(0.95, 1.1);
}

void cambio_select::on_alarm(int n) {
    if (n == 0) bloqueado = false;
}

void cambio_select::on_held() { press.hold(); }
void cambio_select::on_mouse_leave() { press.let_go(); }
void cambio_select::on_global_released() { press.let_go(); }

void cambio_select::on_released() {
    if (scr_any_modal_open() || bloqueado) return;
    auto& gm = game();
    // Locks this arrow for 15 steps, until its alarm clears the flag. The labels show 0% for the
    // same time, then count again.
    bloqueado = true;
    alarm[0] = 15;
    for (botoncitos_select* l : gm.each<botoncitos_select>()) {
        l->valor = 0;
        l->alarm[0] = 15;
    }
    // Only the frame 0 arrow makes the tiles recount, three steps ahead of the labels.
    if (static_cast<int>(image_index) == 0)
        for (selector_de_maquinta* t : gm.each<selector_de_maquinta>()) t->alarm[0] = 12;
}

void cambio_select::on_draw(engine::canvas& c) {
    const double s = press.ease();
    c.sprite(sprite_index, image_index, x, y, s, s, image_angle, image_blend, image_alpha);
}

void cambio_select::fields(engine::field_visitor& v) {
    v.flag("bloqueado", bloqueado);
    v.num("escala", press.drawn);
}

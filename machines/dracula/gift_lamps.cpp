/*
 * Runs the lamps that show the gift holes and gift lines. Alarms start and end each draw, the end
 * step picks the flicker tint or notes a matching gift line, and the draw event only reads the
 * result. The two lamp types share state through the globals `regalo_dracula` and
 * `regalo_dracula_2`; the gift lines themselves are drawn by the play button. At the round end a
 * gift-hole lamp clears both lists, the holes' gift flags and the gift-line lamps.
 */
#include "machines/dracula/gift_lamps.h"

#include "core/game.h"
#include "core/hueco.h"

ENGINE_REGISTER_OBJECT(logica_dracula)
ENGINE_REGISTER_OBJECT(logica_medio_dracula)

namespace {

// Must match the sprite name given to holes 12 to 15 in with_gift_holes, since shown() recognises
// those lamps by their picture alone.
constexpr std::string_view wall_picture = "s_logica_mur";

bool on_dinosaurs(const pinball_game& game) { return game.room_is("Pinball_Dinosaurs"); }

// A lit lamp glows round its picture; the lamp itself is tinted over the glow.
void paint(engine::canvas& c, const engine::instance& lamp, int colour) {
    if (colour == engine::c_yellow)
        if (const engine::sprite_def* glow = engine::find_sprite("s_logica_brillo"))
            c.sprite(glow, 0, lamp.x, lamp.y, lamp.image_xscale, lamp.image_yscale, 0, engine::c_white, 0.85);
    c.sprite(lamp.sprite_index, 0, lamp.x, lamp.y, lamp.image_xscale, lamp.image_yscale, 0, colour, 1);
}

}  // namespace

int dracula::flicker(pinball_game& game) { return static_cast<int>(game.rng.irandom_range(1, 2)); }

// ---------------------------------------------------------------- the gift-hole lamp

void logica_dracula::on_create() {
    auto& gm = game();
    set_sprite(on_dinosaurs(gm) ? "s_logica_dinosaurs" : "s_logica_dracula");
    image_speed = 0;
    activo = 0;
    num = 0;
    gm.g.regalo_dracula.fill(0);
}

// These names are how other code reaches the fields: with_gift_holes numbers the lamps through
// "ide". Renaming one here means renaming it there too.
void logica_dracula::fields(engine::field_visitor& v) {
    v.num("ide", ide);
    v.num("activo", activo);
    v.num("num", num);
}

void logica_dracula::on_alarm(int n) {
    auto& gm = game();
    auto& g = gm.g;
    switch (n) {
        case 0:  // the round's draw, shown flickering until it takes effect
            // The draw gives 0 to 100 and only 66 to 100 passes the threshold, so 35 of 101 values
            // make a gift hole.
            activo = static_cast<double>(gm.rng.irandom(100));
            num = 1;
            // round_setup arms the draw for 1 frame later, so the result takes effect after 1 + 60
            // = 61 frames, the same delay it gives the play button's draw of gift lines.
            alarm[1] = dracula::draw_frames;
            break;
        case 1:
            if (activo > dracula::gift_threshold && ide >= 1 && ide <= 20)
                g.regalo_dracula[static_cast<std::size_t>(ide)] = 1;
            num = 0;
            break;
        case 2:  // the round end: the round's gifts go out
            // settle_before arms this alarm on every gift-hole lamp, so the clearing runs once per
            // lamp. It only writes zeros, so the repeats change nothing.
            g.regalo_dracula.fill(0);
            g.regalo_dracula_2.fill(0);
            for (hueco* h : gm.each<hueco>()) h->sisoyjaja = 0;
            for (logica_medio_dracula* l : gm.each<logica_medio_dracula>()) l->activo = 0;
            activo = 0;
            num = 0;
            break;
        default:
            break;
    }
}

void logica_dracula::on_end_step() {
    // The flicker yields 1 or 2 and so can't end by itself; alarm 1 or 2 has to set `num` back to
    // 0.
    if (num != 0) num = dracula::flicker(game());
}

// Flickering comes before the drawn result, which stays hidden until the draw settles. `colour` is
// set on every path, even when the answer is false and on_draw skips the lamp.
bool logica_dracula::shown(int& colour) const {
    if (num != 0) {
        colour = num == 1 ? engine::c_yellow : engine::c_white;
        return true;
    }
    if (activo > dracula::gift_threshold) {
        colour = engine::c_yellow;
        return true;
    }
    colour = engine::c_white;
    return !(sprite_index && sprite_index->name == wall_picture);
}

void logica_dracula::on_draw(engine::canvas& c) {
    int colour = engine::c_white;
    if (sprite_index && shown(colour)) paint(c, *this, colour);
}

// ---------------------------------------------------------------- the gift-line lamp

void logica_medio_dracula::on_create() {
    set_sprite(on_dinosaurs(game()) ? "s_logica_medio_dinosaurs" : "s_logica_medio_dracula");
    image_speed = 0;
    activo = 0;
    num = 0;
}

void logica_medio_dracula::fields(engine::field_visitor& v) {
    v.num("ida", ida);
    v.num("activo", activo);
    v.num("num", num);
}

void logica_medio_dracula::on_alarm(int n) {
    // Starts a flicker with no end of its own: it lasts until the play button draws the gift lines
    // and sets `num` to 0.
    if (n == 0) num = 1;
}

void logica_medio_dracula::on_end_step() {
    auto& gm = game();
    if (num != 0) {
        num = dracula::flicker(gm);
        return;
    }
    const auto& lines = gm.g.regalo_dracula_2;
    // This only ever switches the lamp on. Once a landing uses up the line and its entry becomes
    // 0, the lamp stays lit until dracula_system or the round end clears `activo`.
    if (ida < 1) return;  // a used line (0) is no line
    // The third line is a gift line on Dracula only.
    if (lines[1] == ida || lines[2] == ida || (gm.room_is("Pinball_Dracula") && lines[3] == ida)) activo = 1;
}

int logica_medio_dracula::colour() const {
    if (num != 0) return num == 1 ? engine::c_yellow : engine::c_white;
    return activo == 1 ? engine::c_yellow : engine::c_white;
}

void logica_medio_dracula::on_draw(engine::canvas& c) {
    if (sprite_index) paint(c, *this, colour());
}

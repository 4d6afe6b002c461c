/*
 * Lets a tap choose the ball skin, and draws the skin buttons, the preview and the shop title.
 * Buttons and preview are one class told apart by `prueba`, which is read at each step and draw,
 * so it may be set after creation. A release stores the button's frame number in `pelotitaskin`,
 * in memory and in the save; the preview and the glow pick up the memory value by themselves.
 */
#include "frontend/shop.h"

#include <cmath>

#include "core/game.h"
#include "core/input_guard.h"
#include "core/save_keys.h"
#include "frontend/ball_skins.h"

ENGINE_REGISTER_OBJECT(bolitas_comprar)
ENGINE_REGISTER_OBJECT(gui_tienda)

void bolitas_comprar::on_create() {
    set_sprite("sball");
    image_speed = 0;
    prueba = 0;
    image_xscale = image_yscale = rest_scale;
}

void bolitas_comprar::on_step() {
    if (prueba != 1) return;
    image_index = game().g.pelotitaskin;
    // Set again each step, so the held and rest scales last on the preview only until its next
    // step.
    image_xscale = image_yscale = preview_scale;
}

void bolitas_comprar::on_held() { image_xscale = image_yscale = held_scale; }
void bolitas_comprar::on_mouse_leave() { image_xscale = image_yscale = rest_scale; }
// Ends the held look even when the finger lifts away from the button.
void bolitas_comprar::on_global_released() { image_xscale = image_yscale = rest_scale; }

// Every skin is free: the balance is never read here. The ranking overlay does not block it.
void bolitas_comprar::on_released() {
    if (scr_any_modal_open()) return;
    auto& gm = game();
    // The frame number is the skin number. On the preview it already equals the skin in use, so a
    // tap there saves the same value again.
    gm.g.pelotitaskin = std::floor(image_index);
    gm.ini.open(save_keys::savedata);
    save_keys::write(gm.ini, save_keys::pelotitaskin, gm.g.pelotitaskin);
    gm.ini.close();
    image_xscale = image_yscale = rest_scale;
}

void bolitas_comprar::on_draw(engine::canvas& c) {
    auto& gm = game();
    const int skin = static_cast<int>(std::floor(image_index));
    if (prueba == 1) {
        c.sprite(engine::find_sprite("s_Botones_2_alv"), 2, x, y, 1, 1, 0, engine::c_white, 1);
    } else {
        // The skin in use glows behind its socket.
        if (skin == static_cast<int>(gm.g.pelotitaskin)) {
            // Swings between 0.4 and 1, about once every 52 frames.
            const double pulse = 0.7 + 0.3 * std::sin(gm.frame() * 0.12);
            const int glow = engine::make_color_rgb(255, 210, 70);
            c.circle(x, y, 90, glow, 0.22 * pulse, false);
            c.circle(x, y, 80, glow, 0.35 * pulse, false);
            // Three outlines of radius 76, 75 and 74 make one thicker ring.
            for (int k = 0; k < 3; ++k) c.circle(x, y, 76 - k, engine::make_color_rgb(255, 240, 170), 0.95, true);
        }
        c.sprite(engine::find_sprite("s_bola_roja"), 0, x, y, 1, 1, 0, engine::c_white, 1);
    }
    // The ball sprite at a size the shop shows sharply; the same picture as the table's ball.
    const engine::sprite_def* big = engine::find_sprite(ball_skin_large_sprite);
    // Cancels the larger picture's extra size: with widths 64 and 256, `k` is 0.25, and both
    // pictures would be drawn equally wide. Without the large sprite the small one is used at
    // factor 1.
    const double k = big && sprite_index ? static_cast<double>(sprite_index->width) / big->width : 1;
    c.sprite(big ? big : sprite_index, skin, x, y, image_xscale * k, image_yscale * k, 0, engine::c_white, 1);
}

void bolitas_comprar::fields(engine::field_visitor& v) { v.num("prueba", prueba); }

void gui_tienda::on_draw(engine::canvas& c) {
    const auto keep = c.state;
    // The menus' own bold type, outlined dark like the balance's title over it.
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    const double ty = y + title_offset, k = 1.25;
    c.text(x + 4, ty + 6, "TIENDA DE PELOTAS", k, k, 0, engine::c_black, 0.6);
    // The offsets -3, 0 and 3 give eight copies around the centre, which form the outline; the
    // centre is skipped because the bright title goes there last.
    for (int dx = -3; dx <= 3; dx += 3)
        for (int dy = -3; dy <= 3; dy += 3)
            if (dx || dy) c.text(x + dx, ty + dy, "TIENDA DE PELOTAS", k, k, 0, engine::make_color_rgb(90, 0, 10), 1);
    c.text(x, ty, "TIENDA DE PELOTAS", k, k, 0, engine::make_color_rgb(255, 72, 60), 1);
    c.state = keep;
}

#include "frontend/welcome.h"

#include "core/game.h"
#include "core/input_guard.h"
#include "core/loading.h"
#include "frontend/menu_common.h"

ENGINE_REGISTER_OBJECT(anuncio)

namespace {
[[maybe_unused]] const bool guards = [] {
    register_overlay(welcome_overlay, [](pinball_game& g) { return g.exists<anuncio>(); });
    return true;
}();
}  // namespace

void anuncio::on_create() {
    set_sprite("s_anuncio_banda");
    image_speed = 0;
    alpha_feik = 0;
    carguita = 0;
}

void anuncio::on_step() {
    if (carguita >= 0) {
        carguita += 1;
        alpha_feik += 0.05;  // keeps growing; drawn as opaque from the 20th step
    } else {
        alpha_feik -= 0.05;
    }
    if (alpha_feik < 0) destroy();
}

// No fade-out: the next step takes the opacity below 0 and the overlay leaves at once.
void anuncio::on_global_released() {
    if (carguita > min_steps) {
        carguita = -1;
        alpha_feik = 0;
    }
}

void anuncio::on_destroy() { goto_room_safe(game(), front::menu); }

void anuncio::on_draw(engine::canvas& c) {
    const engine::sprite_def* pic = engine::find_sprite("sanuncio");
    // A plain black ground under the fading picture: no stretched tile edge shows through.
    c.rect(0, 0, engine::runtime::gui_width, engine::runtime::gui_height, engine::c_black, 1, false);
    if (!pic) return;
    const double sx = tile_w / pic->width, sy = tile_h / pic->height;
    for (int f = 0; f < 8; ++f)
        c.sprite(pic, f, (f % 2) * tile_w, (f / 2) * tile_h, sx, sy, 0, engine::c_white, alpha_feik);
}

void anuncio::on_draw_gui(engine::canvas& c) {
    c.sprite(sprite_index, 0, -500, 2470, 5, 1, 0, engine::c_black, 1);
    // Gold trim along the band.
    const double top = 2470, bottom = 2470 + (sprite_index ? sprite_index->height : 70);
    c.rect(0, top - 5, 1200, top, engine::make_color_rgb(230, 180, 60), 1, false);
    c.rect(0, bottom, 1200, bottom + 5, engine::make_color_rgb(230, 180, 60), 1, false);
    const auto keep = c.state;
    c.state.font = "Monster";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    c.text_ext(600, 2500, "BIENVENIDO, TOCA AQUI PARA INICIAR", 20, 2000, 1.7, 1.7, 0, engine::c_white, 1);
    c.state = keep;
}

void anuncio::fields(engine::field_visitor& v) {
    v.num("alpha_feik", alpha_feik);
    v.num("carguita", carguita);
}

/*
 * Draws a level menu's two decorations, a tiled backdrop and a ribbon. Both objects ask
 * level_menu_of for the current room's level at every draw and turn it into a sprite frame, so
 * neither stores a level.
 */
#include "frontend/level_look.h"

#include "core/room_controller.h"

ENGINE_REGISTER_OBJECT(fondo_nivel)
ENGINE_REGISTER_OBJECT(insignia_nivel)

void fondo_nivel::on_create() {
    set_sprite("s_fondo_nivel");
    image_speed = 0;
    depth = 1000000;  // behind every piece
}

void fondo_nivel::on_draw(engine::canvas& c) {
    const int level = level_menu_of(engine::rt().room());
    if (level < 2 || !sprite_index) return;
    // Each level owns eight consecutive frames, laid left to right, then down: level 3, tile 5 is
    // frame 13 at (600, 1366).
    for (int tile = 0; tile < 8; ++tile)
        c.sprite(sprite_index, (level - 2) * 8 + tile, (tile % 2) * level_look::backdrop_cell_w,
                 (tile / 2) * level_look::backdrop_cell_h, level_look::backdrop_scale, level_look::backdrop_scale, 0,
                 engine::c_white, 1);
}

void insignia_nivel::on_create() {
    set_sprite("s_insignia_nivel");
    image_speed = 0;
}

void insignia_nivel::on_draw(engine::canvas& c) {
    const int level = level_menu_of(engine::rt().room());
    if (level < 1 || !sprite_index) return;
    c.sprite(sprite_index, level - 1, x, y, 1, 1, 0, engine::c_white, 1);
}

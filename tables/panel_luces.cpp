/*
 * Picks the room's own legend sprite, unless one is already set.
 */
#include "tables/panel_luces.h"

#include "core/game.h"

ENGINE_REGISTER_OBJECT(panel_luces)

void panel_luces::on_create() {
    if (!sprite_index) set_sprite("s_panel_luces_" + game().room());
    image_speed = 0;
}

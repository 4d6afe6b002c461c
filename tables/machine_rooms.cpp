#include "tables/machine_rooms.h"

#include <string>

#include "core/game.h"
#include "core/machine.h"
#include "tables/backgrounds.h"
#include "tables/room_ids.h"

namespace tables {

namespace {

// Set-up of single pieces that depends on the game's state, so it cannot live in the layout.
void finish_pieces(pinball_game& g, const machine_room& m) {
    for (engine::instance* i : g.all_instances()) {
        const std::string& name = i->object_name();
        if (name == "deco_01") {
            const double idd = i->get_field("idd").value_or(0);
            if (idd == 4) {  // sound on/off shows the setting
                i->image_speed = 0;
                i->image_index = g.g.master_audiog == 1 ? 7 : 5;
            } else if (idd == 3) {  // free a stuck ball
                i->image_speed = 0;
                i->image_index = 4;
            }
        } else if (name == "deco_08") {
            i->image_speed = 0;
        }
        for (const sprite_override& o : m.sprites) {
            if (name != o.object || !engine::find_sprite(o.sprite)) continue;
            const auto v = i->get_field(o.field);
            if (!v) continue;
            for (int want : o.values)
                if (*v == want) i->set_sprite(o.sprite);
        }
    }
    // The background draws at the origin wherever it stands; it is also the piece the room moves
    // there (unless the room keeps it where it stands).
    if (m.background_to_origin)
        for (fondos_500* f : g.each<fondos_500>()) {
            f->x = 0;
            f->y = 0;
        }
}

}  // namespace

void reset_machine(pinball_game& game_, int mesa) {
    const machine_descriptor* m = machine_of(mesa);
    if (m && m->room_start) m->room_start(game_);
}

void start_machine_room(pinball_game& g, const machine_room& m) {
    finish_pieces(g, m);
    g.ads().banner_hide();  // banner_visible stays as it is
    g.audio.stop_all();     // the menu's music included
    g.g.mesa = m.mesa;
    reset_machine(g, m.mesa);
}

namespace {
const bool registered = [] {
    for_each_machine([](const machine_descriptor& d) {
        if (d.room.empty() || !d.pieces) return;
        const std::string room(d.room);
        engine::register_room_code(room, [room](engine::runtime&) {
            if (const machine_room* m = find_machine_room(room)) start_machine_room(game(), *m);
        });
    });
    return true;
}();
}  // namespace

}  // namespace tables

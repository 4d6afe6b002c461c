#include "tables/machine_rooms.h"

#include <string>

#include "core/game.h"
#include "tables/backgrounds.h"
#include "tables/room_ids.h"

// The card state belongs to the Poker table; the weak reference lets the tables start before that
// code is linked in (the room then clears the ball count itself).
void Poker_Reset(pinball_game& g) __attribute__((weak));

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
    // there (the Poker table moves none).
    if (m.room != "Pinball_Poker")
        for (fondos_500* f : g.each<fondos_500>()) {
            f->x = 0;
            f->y = 0;
        }
}

}  // namespace

void reset_machine(pinball_game& game_, int mesa) {
    auto& g = game_.g;
    switch (mesa) {
        case 15:  // Dracula
        case 19:  // Dinosaurs
            for (int i = 1; i <= 20; ++i) g.regalo_dracula[i] = 0;
            for (int i = 1; i <= 3; ++i) g.regalo_dracula_2[i] = 0;
            break;
        case 16:  // Metro
            for (int i = 1; i <= 20; ++i) g.idmetro[i] = 0;
            break;
        case 17:  // Poker: no card held on entry
            if (Poker_Reset)
                Poker_Reset(game_);
            else
                g.bolas = 0;
            break;
        case 18:  // Alien
            for (int i = 1; i <= 20; ++i) g.Numinic[i] = 0;
            break;
        case 22:  // PAC
            g.luz_paquito = 0;
            g.luz_acum_pac = 0;
            g.luz_entrante = 0;
            g.in_game_pac = 0;
            break;
        default:
            break;
    }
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
    for (const machine_room& m : machine_rooms())
        engine::register_room_code(std::string(m.room), [&m](engine::runtime&) { start_machine_room(game(), m); });
    return true;
}();
}  // namespace

}  // namespace tables

// The PAC table: no holes and no ball rule; every shot is settled by the entrance it takes.
#include "core/game.h"
#include "core/machine.h"

namespace {

void round_setup(pinball_game& game, botones&) { game.g.in_game_pac = 1; }

void room_start(pinball_game& game) {
    auto& g = game.g;
    g.luz_paquito = 0;
    g.luz_acum_pac = 0;
    g.luz_entrante = 0;
    g.in_game_pac = 0;
    // A shot left judged when the table was left does not hold the next one.
    g.pac_tiro_juzgado = 0;
}

const machine_registrar registered{{
    .mesa = 22,
    .name = "PAC",
    .room = "Pinball_PAC",
    .tile = 13,
    .title = "PAC",
    .flags = flag_range{217, 222},
    .round_setup = round_setup,
    .room_start = room_start,
    .ghost_zeros = true,
    .prizes = prize_table{.pac_shot = true},
}};

}  // namespace

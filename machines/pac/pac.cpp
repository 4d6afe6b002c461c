// The PAC table: no holes and no ball rule; every shot is settled by the entrance it takes.
#include "core/game.h"
#include "core/machine.h"
#include "machines/machine_kit.h"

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

// Its sixteen stoppers are its blocks; it has no holes.
room_spec room() {
    using namespace room_kit;
    room_spec r = table(false,
                        {ids("cuadro_paco", "s", std::vector<int>(16, 2)),
                         ids("entrada_paco", "swi", id_range(1, 12), true),
                         ids("luz_paco", "luz_interna", id_range(1, 6), true),
                         ids("luz_acumulado_paco", "luz_interna", id_range(1, 5), true)},
                        {});
    r.later_pieces = {"control_pacos"};
    return r;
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
    .pieces = room(),
    .ball_scale = 0.6,
}};

}  // namespace

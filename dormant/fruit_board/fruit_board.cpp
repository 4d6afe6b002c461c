// The fruit-bet board, machines 101 and 102: no room of the menus selects them (their rooms are
// reached with --room only), no ball rule, and they settle their own wins.
#include "core/machine.h"
#include "dormant/fruit_board/fruit_board.h"

namespace {

// Charges and pays of one cycle use one coin value.
bool locked(pinball_game& game) { return fruit::cycle_open(game); }

const machine_registrar low{{.mesa = 101, .name = "fruit board", .ghost_zeros = true, .coin_value_locked = locked}};
const machine_registrar high{{.mesa = 102, .name = "fruit board", .ghost_zeros = true, .coin_value_locked = locked}};

}  // namespace

// The two rooms of the fruit board, reached with --room only: their code sets the machine
// number once every piece exists.
#include "core/game.h"
#include "dormant/fruit_board/fruit_rules.h"

namespace {

const engine::room_code_registrar low_room{"Pinball_Frutas_101", [](engine::runtime&) { game().g.mesa = fruit::low; }};
const engine::room_code_registrar high_room{"Pinball_Frutas_102",
                                            [](engine::runtime&) { game().g.mesa = fruit::high; }};

}  // namespace

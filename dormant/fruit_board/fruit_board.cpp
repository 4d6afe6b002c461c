// The fruit-bet board, machines 101 and 102: no room selects them, no ball rule, and they settle
// their own wins.
#include "core/machine.h"

namespace {

const machine_registrar low{{.mesa = 101, .name = "fruit board", .ghost_zeros = true}};
const machine_registrar high{{.mesa = 102, .name = "fruit board", .ghost_zeros = true}};

}  // namespace

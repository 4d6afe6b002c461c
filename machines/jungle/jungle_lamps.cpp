// The Jungle table's lamps.
#include "machines/machine_kit.h"

namespace {

const tables::lamp_room_registrar registered{monkey_lamps("Pinball_Jungle", "jungle")};

}  // namespace

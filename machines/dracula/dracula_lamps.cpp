// The Dracula table's lamps.
#include "machines/dracula/dracula_gifts.h"

namespace {

const tables::lamp_room_registrar registered{gift_lamps("Pinball_Dracula", "dracula")};

}  // namespace

// The Dinosaurs table's lamps.
#include "machines/dracula/dracula_gifts.h"

namespace {

const tables::lamp_room_registrar registered{gift_lamps("Pinball_Dinosaurs", "dinosaurs")};

}  // namespace

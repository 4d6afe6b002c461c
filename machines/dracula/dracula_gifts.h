#pragma once
// The gift holes and gift lines that Dracula and Dinosaurs share: drawn at the round start by
// the play button's alarms, reset when the room starts, and sent out before the settlement.
#include <string>

#include "core/machine.h"
#include "tables/lamp_layout.h"

// `d` with the gift holes' hooks filled in.
machine_descriptor with_gift_holes(machine_descriptor d);

// The lamps both gift tables share; the reels stand in the middle of the band.
tables::lamp_room gift_lamps(std::string room, std::string theme);

#pragma once
// The gift holes and gift lines that Dracula and Dinosaurs share: drawn at the round start by
// the play button's alarms, reset when the room starts, and sent out before the settlement.
#include "core/machine.h"

// `d` with the gift holes' hooks filled in.
machine_descriptor with_gift_holes(machine_descriptor d);

#pragma once
// The delayed round end that the dispenser carries (Metro's alarm 5, Alien's alarm 0): the last
// ball arms it; the stop and the countdown end the round at once.
#include "core/machine.h"

end_path dispenser_end_path(int alarm, int frames);

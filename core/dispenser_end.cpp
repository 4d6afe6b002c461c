#include "core/dispenser_end.h"

#include "core/dispenser.h"
#include "core/game.h"

end_path dispenser_end_path(int alarm, int frames) {
    end_path p;
    p.piece_present = [](pinball_game& game) { return game.exists<disepensador>(); };
    p.arm = [alarm, frames](pinball_game& game, end_cause cause) {
        // Only the last ball waits for the dispenser; the stop and the countdown end at once.
        if (cause != end_cause::last_ball) return false;
        for (disepensador* d : game.each<disepensador>()) d->alarm[alarm] = frames;
        return true;
    };
    return p;
}

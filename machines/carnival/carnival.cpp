// The Carnaval table: a last ball whose hole gave wheel steps ends the round only once the
// wheel has turned them (the wheel's alarm 2). The stop and the countdown end it at once; the
// wheel then turns the steps left after the round end, and their positions are not paid.
#include "core/game.h"
#include "core/machine.h"
#include "machines/carnival/carnival_end.h"
#include "machines/carnival/carnival_wheel.h"

namespace {

end_path after_the_wheel() {
    end_path p;
    p.piece_present = [](pinball_game& game) { return game.exists<carnaval_ruleta>(); };
    p.arm = [](pinball_game& game, end_cause cause) {
        if (cause != end_cause::last_ball || game.g.aumentador_brutal <= 0) return false;
        carnaval_end_after_steps(game, carnaval_end_wait);
        return true;
    };
    return p;
}

const machine_registrar registered{{
    .mesa = 23,
    .name = "Carnaval",
    .room = "Pinball_Carnaval",
    .tile = 14,
    .title = "CARNAVAL",
    .rule = ball_rule{5, 7, false},
    .flags = flag_range{223, 232},
    .end = after_the_wheel(),
    .voices = true,
    .ghost_zeros = true,
}};

}  // namespace

// The Poker table: every hole catches a card, and every road of the round end goes through the
// hand controller, which pays the hand first. No card is held on entry, and each round starts
// with a free card.
#include "core/game.h"
#include "core/hueco.h"
#include "core/machine.h"
#include "machines/machine_kit.h"
#include "core/table_hooks.h"
#include "machines/poker/controles.h"
#include "machines/poker/poker_cards.h"
#include "machines/poker/poker_hints.h"
#include "machines/poker/poker_payout.h"

namespace {

using engine::rgb;

end_path through_the_controller() {
    end_path p;
    p.piece_present = [](pinball_game& game) { return game.exists<controles>(); };
    p.arm = [](pinball_game& game, end_cause) {
        poker_pay_hand_in(game, poker_payout_frames);
        return true;
    };
    return p;
}

void round_cards(pinball_game& game) {
    Poker_Reset(game);
    regalos_pokersito(game);
}

void reset(pinball_game& game) { Poker_Reset(game); }

// The hole's alarm 3 catches its card.
[[maybe_unused]] const bool plugged = [] {
    hooks().card_capture = [](hueco& hole) { poker_mark_card(game().g, static_cast<int>(hole.ide)); };
    return true;
}();

// The five bonus cards have a second lamp each; the table keeps its background where it stands.
room_spec room() {
    using namespace room_kit;
    room_spec r = table(true,
                        {ids("hueco", "ide", id_range(1, 53)),
                         ids("luz_poker", "ide", join(id_range(1, 53), {9, 12, 15, 33, 36}), true)},
                        {1, 2, 2, 2});
    r.later_pieces = {"controles"};
    r.background_to_origin = false;
    return r;
}

const machine_registrar registered{{
    .mesa = 17,
    .name = "Poker",
    .room = "Pinball_Poker",
    .tile = 10,
    .title = "PÓKER",
    .rule = ball_rule{4, 5, false},
    .flags = flag_range{53, 63},
    // The card is caught one frame later, by the hole's alarm 3.
    .landing_feature = [](pinball_game&, hueco& hole) { hole.alarm[3] = 1; },
    .end = through_the_controller(),
    .round_cards = round_cards,
    .round_collect = reset,
    .room_start = reset,
    .card_field = true,
    .ghost_zeros = true,
    .hints = poker_card_hints,  // each card id belongs to one of the seven blocks
    .prizes = prize_table{},
    .drawing = hole_drawing_rule{.hint_limit = 8,
                                 .threshold = line_thresholds({}),
                                 .layer = hole_drawing_rule::card_glows},
    .holes = hole_look{rgb(232, 198, 102), rgb(118, 86, 28), rgb(255, 242, 184), rgb(3, 28, 11), rgb(16, 84, 38),
                       rgb(255, 236, 120), rgb(255, 160, 20), rgb(70, 220, 255), rgb(60, 220, 90), rgb(255, 60, 60),
                       rgb(12, 70, 32), rgb(230, 196, 100), rgb(255, 240, 190), rgb(20, 12, 4)},
    .pieces = room(),
}};

}  // namespace

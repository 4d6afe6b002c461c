// The time-ball table, machine 14: no room of the selector leads to it (its room is reached
// with --room only). Every landing leaves a time ball on the hole for the ball that settled, so
// the retry button can take that ball back; its retry also brings a ball in play back to the
// dispenser, or releases one after the free balls; its round end clears the time balls and gives
// the retries back.
#include "core/ball.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/machine.h"
#include "dormant/time_balls/time_balls.h"

namespace {

using namespace prize_kit;

constexpr double retry_after = 4;  // settled balls before a retry releases a new ball
constexpr double retries = 2;

void retry(pinball_game& game) {
    if (game.exists<ball>()) {
        if (disepensador* d = game.first<disepensador>())
            for (ball* b : game.each<ball>()) {
                b->x = d->x;
                b->y = d->y;
            }
    } else if (game.g.bolas > retry_after) {
        for (disepensador* d : game.each<disepensador>()) d->preparado = 1;
    }
    Tiempo_System(game);
}

// The landing has already taken the earlier time balls off; the new one starts on the hole it
// stands for, one layer above it, and drifts from there to its slot point.
void leave_time_ball(pinball_game& game, hueco& hole) {
    auto& t = game.create<bola_tiempo>(hole.x, hole.y, hole.depth - 2);
    t.idd = hole.idd;
}

// The retry takes a ball back while a time ball stands for one.
bool time_ball_waiting(pinball_game& game) { return game.exists<bola_tiempo>(); }

void settle_before(pinball_game& game) {
    game.g.chancesperror = retries;
    remove_time_balls(game);
}

prize_table prizes() {
    constexpr std::array<double, 10> m{2, 4, 6, 8, 10, 15, 20, 25, 50, 30};
    std::vector<prize_row> rows;
    for (int i = 1; i <= 10; ++i) rows.push_back(add(i, 3, m[static_cast<std::size_t>(i - 1)], 113 + i));
    return {.rows = rows};
}

// The dormant time-ball table, 23 holes.
const sheet_lines time_ball_lines = {
    {},
    {2, 7}, {1, 4}, {3, 10}, {3, 5}, {1, 4}, {2, 7}, {2, 9}, {3, 9}, {1, 4, 5, 9}, {3, 9},
    {2, 9}, {2, 5}, {1, 8}, {1, 4}, {2, 10}, {4, 6}, {3, 8}, {6, 8}, {7, 10}, {5, 7},
    {5, 6}, {1, 8}, {6, 10},
};

const machine_registrar registered{{
    .mesa = 14,
    .name = "time balls",
    .rule = ball_rule{4, 6, false},
    .flags = flag_range{114, 123},
    .landing_feature = leave_time_ball,
    .retry = retry,
    .settle_before = settle_before,
    .voices = true,
    .prizes = prizes(),
    .sheet = scoring_sheet{time_ball_lines, number_layout::none, after_row::nothing},
    .retry_ready = time_ball_waiting,
}};

}  // namespace

// Frames of a real table with a ball in play, on the null canvas (draw events still run):
// Monkey (pins asleep away from the ball) and Poker (every pin awake). The ball is kept in
// flight by putting it back at the top of the field whenever it settles or reaches the lever.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/ball.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/lever.h"
#include "core/table_hooks.h"
#include "core/hueco.h"

namespace {

void table_frames(benchmark::State& state, const char* room, double mesa) {
    engine::set_log_stderr(false);
    if (!engine::find_room(room)) engine::load_rooms_dir(engine::resource_dir() + "/rooms");
    engine::runtime_options o;
    o.storage_dir = (std::filesystem::temp_directory_path() / "pinball_bench_tables").string();
    o.frame_clock = true;
    auto game = std::make_unique<pinball_game>(std::move(o));
    game->rng.seed(3);
    game->g.tutorial_visto = 1;
    game->g.mesa = mesa;
    game->start(room);
    game->g.mesa = mesa;
    hooks().hole_touch = {};  // balls roll on through the holes
    for (int i = 0; i < 20; ++i) game->step_frame();
    const double top = 1000, width = game->room_width() - 300;
    int k = 0;
    auto respawn = [&](ball& b) {
        b.x = 150 + (k++ * 137) % static_cast<int>(width);
        b.y = top;
        b.hspeed = 0;
        b.vspeed = 0;
    };
    disepensador* d = game->first<disepensador>();
    d->preparado = 1;
    game->step_frame();
    for (auto _ : state) {
        ball* b = game->first<ball>();
        if (b && (b->y > game->room_height() - 400 || b->deteccionultravegnica > 200)) respawn(*b);
        game->step_frame();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    game.reset();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "pinball_bench_tables", ec);
}

void BM_monkey_frame(benchmark::State& s) { table_frames(s, "Pinball_Monkey", 1); }
void BM_poker_frame(benchmark::State& s) { table_frames(s, "Pinball_Poker", 17); }
BENCHMARK(BM_monkey_frame);
BENCHMARK(BM_poker_frame);

}  // namespace

BENCHMARK_MAIN();

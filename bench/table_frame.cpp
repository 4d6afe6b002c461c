// Frames of a real table with a ball in play, on the null canvas (draw events still run):
// Monkey (pins asleep away from the ball) and Poker (every pin awake). The ball is kept in
// flight by putting it back at the top of the field whenever it settles or reaches the lever.
// BM_poker_balls runs Poker with 1 or 20 balls in flight and reports the share of the frame
// spent in the draw phase ("draw_share").
#include <benchmark/benchmark.h>

#include <chrono>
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

// The null canvas, noting when the frame's draw phase begins (its first layer).
class timing_canvas : public engine::null_canvas {
public:
    std::chrono::steady_clock::time_point draw_began;
    void begin_layer(bool gui, int, int) override {
        if (!gui) draw_began = std::chrono::steady_clock::now();
    }
    bool paints() const override { return false; }  // it only notes the time
};

void table_frames(benchmark::State& state, const char* room, double mesa, int balls = 0) {
    engine::set_log_stderr(false);
    if (!engine::find_room(room)) engine::load_rooms_dir(engine::resource_dir() + "/rooms");
    engine::runtime_options o;
    o.storage_dir = (std::filesystem::temp_directory_path() / "pinball_bench_tables").string();
    o.frame_clock = true;
    auto game = std::make_unique<pinball_game>(std::move(o));
    timing_canvas canvas;
    if (balls > 0) game->set_canvas(&canvas);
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
    if (balls <= 0) {
        for (auto _ : state) {
            ball* b = game->first<ball>();
            if (b && (b->y > game->room_height() - 400 || b->deteccionultravegnica > 200)) respawn(*b);
            game->step_frame();
        }
    } else {
        for (int i = 1; i < balls; ++i) respawn(game->create<ball>(0, 0));
        for (int i = 0; i < 60; ++i) game->step_frame();  // spread over the field
        using clk = std::chrono::steady_clock;
        clk::duration drawing{}, total{};
        for (auto _ : state) {
            for (ball* b : game->each<ball>())
                if (b->y > game->room_height() - 400 || b->deteccionultravegnica > 200) respawn(*b);
            auto t0 = clk::now();
            game->step_frame();
            auto t1 = clk::now();
            total += t1 - t0;
            drawing += t1 - canvas.draw_began;
        }
        state.counters["balls"] = game->count<ball>();
        state.counters["draw_share"] = total.count() > 0 ? static_cast<double>(drawing.count()) / total.count() : 0;
        game->set_canvas(nullptr);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    game.reset();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "pinball_bench_tables", ec);
}

void BM_monkey_frame(benchmark::State& s) { table_frames(s, "Pinball_Monkey", 1); }
void BM_poker_frame(benchmark::State& s) { table_frames(s, "Pinball_Poker", 17); }
// Argument: the balls in flight.
void BM_poker_balls(benchmark::State& s) { table_frames(s, "Pinball_Poker", 17, static_cast<int>(s.range(0))); }
BENCHMARK(BM_monkey_frame);
BENCHMARK(BM_poker_frame);
BENCHMARK(BM_poker_balls)->Arg(1)->Arg(20);

}  // namespace

BENCHMARK_MAIN();

// One engine frame with 400 instances: a table of pins with circle masks and a few balls falling
// under gravity through them, drawn on the null canvas.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/engine.h"

namespace {

const engine::sprite_def* bench_sprite(const char* name, int size) {
    if (const auto* s = engine::find_sprite(name)) return s;
    engine::sprite_def d;
    d.name = name;
    d.width = d.height = size;
    d.xorigin = d.yorigin = size / 2.0;
    d.mask = engine::mask_shape::circle;
    return &engine::register_sprite(d);
}

// A pin: solid, no events of its own unless it goes idle far from every ball.
class bench_pin : public engine::instance {
    ENGINE_OBJECT(bench_pin)
    bool idle_when_far = false;
    void on_step() override;
};

class bench_ball : public engine::instance {
    ENGINE_OBJECT(bench_ball)
    bool wakes = false;
    std::span<const engine::object_type* const> collision_types() const override {
        static const std::array<const engine::object_type*, 1> order = {&engine::type_of<bench_pin>()};
        return order;
    }
    void on_step() override {
        if (vspeed > 32) vspeed = 32;
        if (wakes) engine::rt().activate_region(x - 110, y - 110, 400, 400);
    }
    void on_collision(engine::instance& pin) override {
        vspeed *= -engine::rt().rng.random_range(0.35, 0.65);
        hspeed = (x > pin.x ? 1 : -1) * engine::rt().rng.random_range(5, 8);
    }
    void on_outside_room() override {
        x = xstart;
        y = ystart;
    }
};

void bench_pin::on_step() {
    if (!idle_when_far) return;
    if (engine::rt().distance_to<bench_ball>(*this) > 50) engine::rt().deactivate(*this);
}

ENGINE_REGISTER_OBJECT(bench_pin)
ENGINE_REGISTER_OBJECT(bench_ball)

// Pins in a staggered grid and `balls` balls spread over the top: 400 instances in all.
std::unique_ptr<engine::runtime> make_table(bool idle_pins, int balls) {
    auto r = std::make_unique<engine::runtime>(engine::runtime_options{});
    engine::room_def d;
    d.name = "bench_table";
    engine::register_room(d);
    r->start("bench_table");
    const auto* pin = bench_sprite("bench_pin_24", 24);
    const auto* ball = bench_sprite("bench_ball_60", 60);
    const int pins = 400 - balls;
    for (int n = 0; n < pins; ++n) {
        int row = n / 20, col = n % 20;
        auto& p = r->create<bench_pin>(45 + col * 58 + (row % 2) * 29, 400 + row * 100);
        p.sprite_index = pin;
        p.solid = true;
        p.idle_when_far = idle_pins;
    }
    for (int k = 0; k < balls; ++k) {
        auto& b = r->create<bench_ball>(80 + (k % 20) * 55, 150 + (k % 3) * 40);
        b.sprite_index = ball;
        b.gravity = 1.6;
        b.wakes = idle_pins;
    }
    r->rng.seed(7);
    for (int i = 0; i < 120; ++i) r->step_frame();  // balls in among the pins
    return r;
}

void run(benchmark::State& state, bool idle_pins) {
    auto r = make_table(idle_pins, static_cast<int>(state.range(0)));
    for (auto _ : state) r->step_frame();
    state.counters["instances"] = static_cast<double>(r->all_instances_including_inactive().size());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Seconds per frame (shown with an SI prefix: 60u is 60 microseconds).
    state.counters["frame_time"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every pin awake and drawn (the Poker table's case).
void BM_engine_frame_all_pins_active(benchmark::State& state) { run(state, false); }
// Pins asleep away from the balls, woken by each ball's region (every other table).
void BM_engine_frame_idle_pins(benchmark::State& state) { run(state, true); }

// Argument: the number of balls among the pins.
BENCHMARK(BM_engine_frame_all_pins_active)->Arg(4)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_engine_frame_idle_pins)->Arg(4)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

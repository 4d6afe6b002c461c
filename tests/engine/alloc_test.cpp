// A steady frame allocates nothing: the phases walk their lists in place.
#include "tests/engine/engine_test_objects.h"
#include "tests/support/alloc_counter.h"

namespace {
using test::alloc::allocations;
using test::alloc::counting;
// Raised by every ball collision; a run without collisions would make the allocation check prove
// little.
long hits = 0;
}  // namespace

namespace {

// A pin goes idle when the balls are far off, and its alarm makes it solid again after a hit.
class a_sleepy_pin : public engine::instance {
    ENGINE_OBJECT(a_sleepy_pin)
    void on_step() override;
    void on_alarm(int) override { solid = true; }
};

class a_ball : public engine::instance {
    ENGINE_OBJECT(a_ball)
    std::span<const engine::object_type* const> collision_types() const override {
        // Static, because the returned span only points at the array and must outlive the call.
        static const std::array<const engine::object_type*, 1> order = {&engine::type_of<a_sleepy_pin>()};
        return order;
    }
    // Wakes pins in a 400 by 400 square that starts 110 px up and left of the ball, before this
    // frame's collisions are looked for.
    void on_step() override { engine::rt().activate_region(x - 110, y - 110, 400, 400); }
    void on_collision(engine::instance& pin) override {
        ++hits;
        vspeed = -0.5 * vspeed;
        hspeed = x > pin.x ? 6 : -6;
        // A struck pin stops being solid until its alarm fires in the next frame.
        if (pin.solid) {
            pin.solid = false;
            pin.alarm[0] = 1;
        }
    }
    // Sends the ball back to its start, so it keeps falling through the pins for the whole run.
    void on_outside_room() override {
        x = xstart;
        y = ystart;
    }
};

void a_sleepy_pin::on_step() {
    // Far from every ball a pin goes idle, as on the tables.
    if (engine::rt().distance_to<a_ball>(*this) > 50) {
        engine::rt().deactivate(*this);
        visible = false;
    }
}

TEST(steady_frame, AllocatesNothing) {
    etest::register_test_sprites();
    engine::runtime r;
    engine::room_def d;
    d.name = "t_alloc";
    engine::register_room(d);
    r.start("t_alloc");
    // 20 columns by 19 rows: x runs from 45 to 1147 and y from 400 to 2380.
    for (int n = 0; n < 380; ++n) {
        auto& p = r.create<a_sleepy_pin>(45 + (n % 20) * 58, 400 + (n / 20) * 110);
        p.sprite_index = etest::circle60();
        p.image_xscale = p.image_yscale = 0.4;
        p.solid = true;
    }
    for (int k = 0; k < 4; ++k) {
        auto& b = r.create<a_ball>(200 + k * 250, 100);
        b.sprite_index = etest::circle60();
        b.gravity = 1.6;
    }
    // The pointer goes down and is never released, so the measured frames run with it held.
    r.input.queue_pointer({engine::pointer_event::down, 600, 600});
    for (int i = 0; i < 200; ++i) r.step_frame();  // lists and buffers at their working size
    hits = 0;
    counting = true;
    for (int i = 0; i < 100; ++i) r.step_frame();
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(hits, 0);  // the balls were among the pins
    counting = true;
    auto* probe = new int(1);  // and the counter counts
    counting = false;
    delete probe;
    EXPECT_EQ(allocations.load(), 1);
}

}  // namespace

#pragma once
// The ball: created by the dispenser, rests on the lever until launched, falls under gravity
// through pins, gates, corners, bouncers and stoppers until the landing removes it in a hole.
// Its skin is its frame (image_index, 0..39, not animated).
#include "engine/engine.h"

class ball : public engine::instance {
    ENGINE_OBJECT(ball)
public:
    static constexpr double fall_cap = 32;     // not on Poker
    static constexpr double weight = 1.6;      // gravity per frame
    static constexpr double ball_depth = 40;   // under the boards (30 and less), over the lever (50)
    double deteccionultravegnica = 0;          // frames since a stopper or the lever last held it
    double rot_feik = 0;                       // drawn angle

    double skin() const { return image_index; }

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_outside_room() override;
    void on_draw(engine::canvas& c) override;
    static constexpr bool draw_only_paints = true;
    std::span<const engine::object_type* const> collision_types() const override;
    void on_collision(engine::instance& other) override;
    void fields(engine::field_visitor& v) override;
};

// Plays the bounce once, unless it is already playing.
void ball_bounce_sound();

// A piece of a machine's own that the ball meets (PAC's entrances and blocks): its type and the
// ball's response. Registered from the machine's folder by a static registrar; the ball meets
// these after the common pieces and before the holes.
struct ball_contact {
    const engine::object_type& (*type)();
    void (*response)(ball& b, engine::instance& other);
};
void register_ball_contact(ball_contact c);

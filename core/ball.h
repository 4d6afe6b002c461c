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
    double deteccionultravegnica = 0;          // frames since a stopper or the lever last held it
    double rot_feik = 0;                       // drawn angle

    double skin() const { return image_index; }

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_outside_room() override;
    void on_draw(engine::canvas& c) override;
    std::span<const engine::object_type* const> collision_types() const override;
    void on_collision(engine::instance& other) override;
    void fields(engine::field_visitor& v) override;
};

// Plays the bounce once, unless it is already playing.
void ball_bounce_sound();

#pragma once
// The small pieces of the playfield that the ball meets: pins, the one-way gate of the launch
// lane, bouncers (walls), the two kinds of corner, stoppers, and the ball-number display.
// Their effect on the ball is the ball's own response (core/ball.cpp).
#include "engine/engine.h"

// Pin. Solid while it can be hit, off for one frame after a hit. Away from Poker a pin far
// from every ball goes idle (deactivated, invisible); the ball wakes the pins around it.
class punta : public engine::instance {
    ENGINE_OBJECT(punta)
public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// One-way gate over the top of the lane's inner wall: solid for a ball above it and left of
// x + 40 (a field ball bounces back into the field), open for a ball in the lane.
class limitante : public engine::instance {
    ENGINE_OBJECT(limitante)
public:
    static constexpr double lane_side = 40;
    void on_create() override;
    void on_step() override;
};

// Bouncer (wall): solid; turns the ball's horizontal speed back.
class rebote : public engine::instance {
    ENGINE_OBJECT(rebote)
public:
    void on_create() override;
};

// Corner: solid; the ball's horizontal speed takes its vertical speed (mirrored for a negative
// horizontal scale), which turns a ball rising up the lane into the field.
class esquina : public engine::instance {
    ENGINE_OBJECT(esquina)
public:
    void on_create() override;
};

// Poker corner: not solid; every frame of contact turns the fall into a slow drift right.
class esquina_poker : public engine::instance {
    ENGINE_OBJECT(esquina_poker)
public:
    void on_create() override;
};

// Stopper: not solid; `s` 0 stops the fall, 1 stops it and carries the ball right, 2 holds it
// (on Poker: pushes it sideways).
class cuadro : public engine::instance {
    ENGINE_OBJECT(cuadro)
public:
    double s = 0;
    void on_create() override;
    void fields(engine::field_visitor& v) override { v.num("s", s); }
};

// Ball number: 1..8 in red, blank once more than eight balls have settled.
class contball16 : public engine::instance {
    ENGINE_OBJECT(contball16)
public:
    void on_draw(engine::canvas& c) override;
};

#pragma once
// A ball coming to rest in a free hole: the settle test, the landing (sound, hole marked, still
// ball left behind, ball removed, scoring, number voice, ball rule) and the still ball that
// slides into the hole and turns into a stamp of the ball's skin.
#include "engine/engine.h"

class pinball_game;
class ball;
class hueco;

// The ball settles when it is all but still vertically and the hole holds no ball.
bool settles(double vspeed, double estado);

// The ball's response to a hole it overlaps.
void landing_test(pinball_game& game, ball& b, hueco& hole);
// Everything that follows a settled ball, in the same frame.
void land_ball(pinball_game& game, ball& b, hueco& hole);

class falsa_pelotita : public engine::instance {
    ENGINE_OBJECT(falsa_pelotita)
public:
    static constexpr int stamp_after = 90;   // frames
    static constexpr double slide = 0.3;     // share of the distance to the hole per frame
    double temporal = 0;                     // skin frame shown
    double x_x = 0, y_y = 0;                 // where the stamp goes

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    std::span<const engine::object_type* const> collision_types() const override;
    void on_collision(engine::instance& other) override;
    void fields(engine::field_visitor& v) override;
};

// The skin of a settled ball, left in its hole until the table is cleared.
class estampa_pelotita : public engine::instance {
    ENGINE_OBJECT(estampa_pelotita)
public:
    double temporal = 0;
    void on_create() override;
    void fields(engine::field_visitor& v) override { v.num("temporal", temporal); }
};

#pragma once
// Payaso's random multiplier `azar`: its frame (1..10) is the multiplier. It rests on a value
// drawn at creation, spins (a new value every frame) while `emped` is 1, and keeps the value at
// which the spin stopped until the next Payaso round. The play button turns the spin on at the
// press that starts a Payaso round and off 480 frames later; the round end reads the value.
#include "engine/engine.h"

class pinball_game;

class azar : public engine::instance {
    ENGINE_OBJECT(azar)
public:
    double emped = 0;  // 1 while the multiplier spins

    void on_create() override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override { v.num("emped", emped); }

    // The two side copies: this far to the left and right, at this scale.
    static constexpr double side_offset = 110, side_scale = 1.8;
};

namespace tables {

// The multiplier the prize table pays with: the frame of the first `azar` of the room, or 0
// when the room holds none (the multiplier line then pays nothing).
double azar_multiplier(pinball_game& g);

}  // namespace tables

#pragma once
// Where other parts of the game plug into the table pieces, so that each part keeps to its own
// files: the landing code sets `hole_touch`, the number runs `alien_system`, the card capture,
// run hint and hole drawing their hole hooks. Set them from a static registrar; tools that
// measure the tables may replace them. An empty hook does nothing.
#include <functional>

#include "engine/canvas.h"

class ball;
class hueco;

struct table_hooks {
    // The landing test, run in the ball's response to a hole it overlaps (holes respond last).
    std::function<void(ball&, hueco&)> hole_touch;
    // Run detection of the Alien table: the dispenser's alarm 2.
    std::function<void()> alien_system;
    // Poker card capture: the hole's alarm 3.
    std::function<void(hueco&)> card_capture;
    // Run-completion test: every step of a hole, after the Misterio shuffle.
    std::function<void(hueco&)> run_test;
    // Hole drawing (highlights, hints, labels); without it the hole draws its frame. A plain
    // function: every hole calls it in every frame.
    void (*hole_draw)(hueco&, engine::canvas&) = nullptr;
};

// Asked by every hole in every step and draw: inline.
inline table_hooks& hooks() {
    static table_hooks h;
    return h;
}

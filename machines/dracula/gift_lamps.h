#pragma once
// The lamps of the gift feature of Dracula and Dinosaurs. A gift-hole lamp `logica_dracula`
// stands over each hole: at a round start it draws whether its hole becomes a gift hole, and at
// the round end it clears the round's gifts. A gift-line lamp `logica_medio_dracula` stands by
// each of the lines 1 to 8 and lights while its line is one of the round's gift lines.
//
// Both flicker while their draw runs. What they show is worked out at the end of the step, so
// a headless run holds the same state and takes the same random draws as one with a window; the
// draw event only paints it.
#include "engine/engine.h"

class pinball_game;

class logica_dracula : public engine::instance {
    ENGINE_OBJECT(logica_dracula)
public:
    double ide = 0;     // the hole 1..20 it stands for
    double activo = 0;  // the round's draw 0..100; above 65 the hole is a gift hole
    double num = 0;     // 0 steady, otherwise flickering (1 yellow, 2 white this frame)

    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    // The tint it shows this frame, or nothing (a dark lamp of holes 12 to 15).
    bool shown(int& colour) const;
};

class logica_medio_dracula : public engine::instance {
    ENGINE_OBJECT(logica_medio_dracula)
public:
    double ida = 0;     // the line 1..8 it stands for
    double activo = 0;  // 1 once its line was seen among the gift lines, until cleared
    double num = 0;

    void on_create() override;
    void on_alarm(int n) override;
    void on_end_step() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    int colour() const;
};

namespace dracula {
// A gift-hole lamp above 65 makes its hole a gift hole.
inline constexpr double gift_threshold = 65;
// Frames from the lamps' draw to the gift holes taking effect.
inline constexpr int draw_frames = 60;
// Every frame of a flicker picks one of the two tints.
int flicker(pinball_game& game);
}  // namespace dracula

#pragma once
// The table buttons, one instance per button told apart by `idd`: 1 bet, 2 play / collect /
// stop, 3 extra ball, 4 no action of its own, 8 the dormant retry. A press of the bet button
// stakes one step, and holding it repeats the bet every 5 frames with a step that grows tenfold
// every 9 repeats (the bet ladder); a release on any button runs the round actions and saves
// the balance. The play button also carries the Payaso intro and the Dracula and Dinosaurs
// gift-line draw on its alarms. The lever ignores a press that starts on any of them.
#include "engine/engine.h"

class botones : public engine::instance {
    ENGINE_OBJECT(botones)
public:
    static constexpr int repeat_every = 5;     // held frames between two repeats
    static constexpr int repeats_per_growth = 9;

    double idd = 0;
    double suma = 10;   // bet step, a power of ten 10^1..10^301
    double paso = 0;    // frames of the hold since the last repeat, 0..5
    double vueltas = 0; // repeats since the step last grew, 0..8
    double xx = 1, yy = 1;  // drawn scale, easing toward the instance's scale

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_mouse_leave() override;
    void on_pressed() override;
    void on_held() override;
    void on_released() override;
    void on_global_released() override;
    void on_key_release(engine::key k) override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    // The frame drawn for the button's role; -1 draws nothing.
    int role_frame() const;
    bool pressed_look() const;

private:
    void look(bool pressed);
    void grow_step();
};

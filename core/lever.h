#pragma once
// The spring lever at the foot of the launch lane. It is the room's controller (core/room_controller.h)
// and adds the plunger: it opens the first-play tutorial and runs the extra-ball countdown
// (alarm 1); it turns a downward drag anywhere (up to 255 px) into a pull and launches the ball
// in the lane.
#include <cstdint>
#include <vector>

#include "core/room_controller.h"

class palanca : public room_controller {
    ENGINE_OBJECT(palanca)
public:
    static constexpr double spring_height = 255;  // px, scaled by the vertical scale
    static constexpr double full_force = 105;
    static constexpr double launch_factor = 1.2;

    double frt = 0;         // pull 0..1
    double fuerza = 0;      // 105 x frt
    double fuerzaball = 0;  // what a resting ball takes: -fuerza for 3 frames after a release
    double click = 0;       // a pull is in progress
    double _pull_start_y = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    static constexpr bool draw_only_paints = true;
    // Menu rooms only.
    void on_pressed() override;
    void on_global_held() override;
    void on_global_released() override;
    void fields(engine::field_visitor& v) override;

    // The rest position is where the room placed the lever.
    double rest_y() const { return ystart; }
    // Frames left of the cue that a ball came back to the lever from the field (0: none), so a
    // drained ball never looks like a pull that failed.
    static constexpr int return_cue_frames = 150;
    int return_cue() const { return return_cue_; }

private:
    void touch_input();
    void release();
    void launch();
    bool tutorial_locks() const;
    void watch_returns();
    void draw_return_cue(engine::canvas& c, double cap_top) const;

    std::vector<std::int64_t> in_field_;  // balls that have left the lane since they last rested here
    std::vector<std::int64_t> in_field_next_;  // the next frame's list, kept to reuse its storage
    int return_cue_ = 0;
};

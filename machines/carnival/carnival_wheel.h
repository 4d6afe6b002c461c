#pragma once
// The Carnaval wheel `carnaval_ruleta`: seventeen positions, turned one position every 5 frames
// while wheel steps are pending (the holes' values, counted by the scoring). Where it comes to
// rest it lights that position's flag; the round end pays each group whose flags are all lit.
// It also holds back the end of a round after the last ball until its steps are used up, and
// runs the hint pass 10 frames after each run of steps.
//
// Its position `deboestar` and the pending steps `aumentador_brutal` are globals: they outlive
// rounds and visits, so a new visit glides from angle 0 to the position it kept.
#include <array>

#include "engine/engine.h"

class pinball_game;

namespace carnival {

inline constexpr int positions = 17;
// Frames from the wheel's creation to its first tick and first hint pass; between two ticks;
// from a step to the hint pass; between two end tests after the first.
inline constexpr int first_tick = 60, tick_every = 5, hint_after_step = 10, end_retest = 5;
// Share of the remaining way to its target that the angle covers each frame.
inline constexpr double glide = 0.1;

// The angle at which position p (0..17) rests: about -360 p / 17, as the table gives it.
double target_angle(int p);
// The line counter that holds position p's flag: fruta_(7 + p) for 1..16; 0 and 17 share fruta_7.
int flag_of(int p);

// The four wheel groups, their positions around the wheel.
struct wheel_group {
    char name;
    std::array<int, 5> positions;  // 0 ends a shorter group
    int colour;                    // the lamp palette's colour of the group's row on the board
};
const std::array<wheel_group, 4>& groups();
// The group of a position 1..17 (0 counts as 17).
const wheel_group& group_of(int p);

}  // namespace carnival

class carnaval_ruleta : public engine::instance {
    ENGINE_OBJECT(carnaval_ruleta)
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;

    // One tick: a step while steps are pending, else the rest that lights the position's flag.
    void tick(pinball_game& game);
    // The flag of the position the wheel rests on.
    void flag_rest(pinball_game& game);
    // The end wait: once no step is pending the resting position is flagged and the round ends,
    // else the test comes again.
    void end_wait(pinball_game& game);
};

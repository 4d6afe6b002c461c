#pragma once
// The time balls of the time-ball table (machine 14): a time ball stands for the ball that
// settled last, whose counts a retry may still take back; it drifts to a slot point that
// depends on the hour, and once a retry has marked it, it frees the first hole it touches.
#include <array>
#include <optional>
#include <vector>

#include "engine/engine.h"

class pinball_game;
class hueco;

// A landing removes every time ball.
void remove_time_balls(pinball_game& game);

namespace time_balls {

constexpr int holes = 23;
struct point {
    double x, y;
};
// Slot point n (1..23).
point slot_point(int n);
// The slot table: for each hour 0..11, the slot point of time balls 1..23.
const std::array<std::array<int, holes>, 12>& slot_table();
// Where time ball `n` heads at `hour` (0..11); none for a number outside 1..23.
std::optional<point> slot_for(int hour, double n);
// The line counters a retry takes back for hole n (1..23).
const std::vector<int>& take_back(int n);
// The device hour (0..23) folded onto the clock's twelve hours.
int fold_hour(int hour);
// The clock hand's angle in degrees at a folded hour: upright at 0, a twelfth turn clockwise each.
double hand_angle(double hour);

}  // namespace time_balls

// The time ball: `idd` the hole it stands for (0 none), `matar` 1 once a retry marked it.
class bola_tiempo : public engine::instance {
    ENGINE_OBJECT(bola_tiempo)
public:
    double idd = 0;
    double matar = 0;

    void on_create() override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
    std::span<const engine::object_type* const> collision_types() const override;
    void on_collision(engine::instance& other) override;

    static constexpr double ease = 0.1;  // share of the remaining way covered each frame
};

// Takes the counts of the time ball's hole back and marks every time ball.
void Tiempo_System(pinball_game& game);
// A marked time ball over a hole frees it: the hole empty and unturned, the round a ball less.
void free_hole(pinball_game& game, hueco& hole);

// The clock of the time-ball table: keeps `horaprro`, turns its hand, lets it rain.
class lluvia : public engine::instance {
    ENGINE_OBJECT(lluvia)
public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;

    static constexpr int hour_every = 60, rain_every = 3, rain_first = 5;
    static constexpr double second_clock_x = 1086;
    static constexpr int rain_colour = 12632256;
};

// The black overlay at the room's start: fades in, then out, then goes.
class negro_prro : public engine::instance {
    ENGINE_OBJECT(negro_prro)
public:
    bool rising = true;
    void on_create() override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;

    static constexpr double fade_in = 0.05, fade_out = 0.01;
};

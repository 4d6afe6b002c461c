#pragma once
// The PAC table's pieces. A round is one shot into one of twelve entrances. The chase light
// `control_pacos` runs the level 1..5 up and down while no round is in play and freezes it for
// the shot; the level lights its set of entrances, and the entrance the ball takes judges the
// shot by the picture it shows (a hit or a miss) and ends the round. Five hits in a row arm the
// jackpot entrance 9 for the next shot. The level lamps `luz_paco` and the streak lamps
// `luz_acumulado_paco` show the chase and the streak; a block `cuadro_paco` under an entrance
// holds the ball in it until the reset, 180 frames after the shot, clears the table.
#include <array>

#include "engine/engine.h"

class pinball_game;

namespace pac {

inline constexpr int entrances = 12, levels = 5;
inline constexpr int jackpot_entrance = 9;
inline constexpr double streak_for_jackpot = 5;
inline constexpr int reset_frames = 180;

// The pictures of an entrance.
enum picture : int { dark = 0, lit = 1, hit = 2, jackpot = 3, jingle = 4 };

// Whether entrance `swi` is lit at chase level `level`.
bool lit_at(double level, double swi);

// One frame of the chase: the level and direction after it.
void chase(double& level, double& paso);

}  // namespace pac

class entrada_paco : public engine::instance {
    ENGINE_OBJECT(entrada_paco)
public:
    double swi = 0;       // entrance 1..12
    double estado = 0;    // 0 normal, 1 hit in this shot, 2 the armed jackpot entrance
    double activeee = 0;  // 1 once it has judged the shot, until the reset
    // The picture it shows (image_index), set in its step: the shot is judged by it.
    int picture() const { return static_cast<int>(image_index); }

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void fields(engine::field_visitor& v) override;

    // The shot taken by this entrance: a hit or a miss, and the round end.
    void judge(pinball_game& game);
    // The table ready for the next shot: no ball, every entrance dark and ready.
    static void reset_table(pinball_game& game);
};

class cuadro_paco : public engine::instance {
    ENGINE_OBJECT(cuadro_paco)
public:
    double s = 0;
    void on_create() override;
    void fields(engine::field_visitor& v) override { v.num("s", s); }
};

class control_pacos : public engine::instance {
    ENGINE_OBJECT(control_pacos)
public:
    double paso = 1;  // 1 going up, 2 going down
    void on_create() override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override { v.num("paso", paso); }
};

// The level lamps 1..5 and the jackpot lamp 6.
class luz_paco : public engine::instance {
    ENGINE_OBJECT(luz_paco)
public:
    double luz_interna = 0;
    void on_create() override;
    void on_step() override;
    void fields(engine::field_visitor& v) override { v.num("luz_interna", luz_interna); }
};

// The streak lamps 1..5: lamp k while the streak is k or more.
class luz_acumulado_paco : public engine::instance {
    ENGINE_OBJECT(luz_acumulado_paco)
public:
    double luz_interna = 0;
    void on_create() override;
    void on_step() override;
    void fields(engine::field_visitor& v) override { v.num("luz_interna", luz_interna); }
};

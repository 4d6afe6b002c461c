#pragma once
// The pieces of the fruit board (machines 101 and 102): the set-up, the cells, the bet buttons
// and their displays, the start and credit buttons, the running, stopped and multiplier lights,
// the strawberry indicators and the double-up (side buttons, gamble light, digit spinner).
#include "engine/engine.h"

class pinball_game;

// The board's set-up when its room starts; it also paints the board under every piece.
class obj_controlcuad : public engine::instance {
    ENGINE_OBJECT(obj_controlcuad)
public:
    void on_create() override;
    void on_draw(engine::canvas& c) override;
};

// A cell of the track; `fruta` its cell number 1..24 (the board's picture shows its prize).
class obj_fruta : public engine::instance {
    ENGINE_OBJECT(obj_fruta)
public:
    double fruta = 0;
    void on_draw(engine::canvas&) override {}
    void fields(engine::field_visitor& v) override { v.num("fruta", fruta); }
};

// A button that shows its pressed frame while held and acts on its release.
class release_button : public engine::instance {
public:
    void on_held() override;
    void on_global_released() override;
};

// A button that repeats while held: a frame counter, the repeats counted and the step of each
// repeat; any release starts the next hold afresh.
class hold_button : public engine::instance {
public:
    double frames = 0, repeats = 0, step = 1;
    void on_global_released() override;
    void fields(engine::field_visitor& v) override;

protected:
    // Counts a frame of the hold; true on the frames that repeat (every `gap` frames).
    bool repeat_due(int gap);
};

// A bet button, `fruta` its fruit 1..9. A press bets one unit; a hold repeats every 6 frames,
// by 10 units from the tenth repeat on.
class obj_boton : public hold_button {
    ENGINE_OBJECT(obj_boton)
public:
    double fruta = 0;
    void on_create() override;
    void on_pressed() override;
    void on_held() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

// The units bet on its fruit.
class obj_frutapuesta : public engine::instance {
    ENGINE_OBJECT(obj_frutapuesta)
public:
    double fruta = 0;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override { v.num("fruta", fruta); }
};

// The start button: starts a run (repeating the last bets when none stand), collects a win.
class obj_go : public release_button {
    ENGINE_OBJECT(obj_go)
public:
    void on_create() override;
    void on_released() override;
    void on_draw(engine::canvas& c) override;
};

// Credit buttons: `idd` 1 moves coins from the balance to the waiting win, 2 back.
class obj_pasacreditos : public hold_button {
    ENGINE_OBJECT(obj_pasacreditos)
public:
    double idd = 0;
    void on_create() override;
    void on_pressed() override;
    void on_held() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
private:
    void move(double amount);
};

// What the main and bonus lights share: the target drawn, the passes over it, the speed.
class running_light : public engine::instance {
public:
    double casilla = 0, premio = 0, menor = 0, totalvueltas = 0, vueltas = 0, mspeed = 10, ciclo = 0, stop = 0,
           plus = 0;
    double moves = 0;  // moves made, for the record
    void fields(engine::field_visitor& v) override;

protected:
    // Draws the target (a main light's strawberry cell is marked at once).
    void draw_target(bool bonus);
    // Counts a frame; true on the frames the light moves.
    bool move_due();
    // One move clockwise with its speed change; true when the light has come to its stop.
    bool move();
};

// The main light: draws its target, laps the track and stops on it.
class obj_luzcuad : public running_light {
    ENGINE_OBJECT(obj_luzcuad)
public:
    double prev_x = 0, prev_y = 0, prev2_x = 0, prev2_y = 0;
    void on_create() override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;
};

// A bonus light: as the main light, from a random cell, with a draw of its own.
class obj_luzregalo : public running_light {
    ENGINE_OBJECT(obj_luzregalo)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;
};

// The two multiplier lights; their position sets `mt1` (side 1) or `mt2` (side 2).
class obj_luzrect : public engine::instance {
    ENGINE_OBJECT(obj_luzrect)
public:
    double side = 0, pos = 1;
    void on_create() override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

// A light stopped on a cell, with the prize code and small flag its running light drew.
class stopped_light : public engine::instance {
public:
    double premio = 0, menor = 0;
    void on_draw(engine::canvas& c) override { draw_self(c); }
    void fields(engine::field_visitor& v) override;
};

// The stopped main light: pays its cell one frame after it is created.
class obj_luzfinal : public stopped_light {
    ENGINE_OBJECT(obj_luzfinal)
public:
    void on_create() override;
    void on_alarm(int n) override;
};

// A stopped bonus light: all of them pay together once the last bonus light has stopped.
class obj_luzfinalpremio : public stopped_light {
    ENGINE_OBJECT(obj_luzfinalpremio)
public:
    void on_create() override;
    void on_alarm(int n) override;
};

// A strawberry collected (machine 102), `fid` 1..5.
class FRESASCONT : public engine::instance {
    ENGINE_OBJECT(FRESASCONT)
public:
    double fid = 0;
    void on_create() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override { v.num("fid", fid); }
};

// Side buttons of the double-up, `idd` 1 or 2.
class obj_apostador : public release_button {
    ENGINE_OBJECT(obj_apostador)
public:
    double idd = 0;
    void on_create() override;
    void on_released() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override { v.num("idd", idd); }
};

// The gamble light: hops between its spots, slows down and decides the gamble.
class obj_luzapuesta : public engine::instance {
    ENGINE_OBJECT(obj_luzapuesta)
public:
    double spot = 0, remembered = 0, speed = 3, ciclo = 0, show = 60;
    double side = 0;  // the side of the gamble under way, for its markers
    void on_create() override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
    void restart();
};

// The digit spinner, the second chance of a lost gamble: a 7 doubles the win.
class obj_numapuesta : public engine::instance {
    ENGINE_OBJECT(obj_numapuesta)
public:
    double digit = 0, ciclo = 0, laps = 0, needed = 2, target = 0;
    void on_create() override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

namespace fruit {
// The machine number of the board on show (101 or 102).
int board(const pinball_game& game);
// Bets, start and credit moves are open: no light runs, no gamble is on, no win waits.
bool bets_open(pinball_game& game);
// A cycle stands open: a bet on the board, a light running, a gamble on or a win waiting.
bool cycle_open(pinball_game& game);
// The press look of the board's buttons: pressed while held (not under the ranking overlay).
void show_pressed(engine::instance& button);
}  // namespace fruit

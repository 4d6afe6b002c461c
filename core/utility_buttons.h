#pragma once
// The smaller pieces of a machine room besides the round buttons: `deco_01` (previous or next
// music track, free a stuck ball, sound on/off, told apart by `idd`), `deco_08` (back to the main
// menu, banking the win), `Efecto_boton` (a press effect that also keeps the coin value in step
// and disables itself and the value counters), and `Tilesxd` (a background of four tiles).
// None of them tests whether a ball is in play or the round has ended, except that `deco_08`
// pressed after the last ball, while the round's end is still on its way, leaves once the round
// has been paid.
#include "engine/engine.h"

class pinball_game;

class deco_01 : public engine::instance {
    ENGINE_OBJECT(deco_01)
public:
    static constexpr double rest_scale = 0.8, held_scale = 1;
    static constexpr double stuck_frames = 300;  // a ball held this long may be freed
    // Frames of its sprite.
    static constexpr int f_prev = 0, f_next = 1, f_prev_bet = 2, f_next_bet = 3, f_free_off = 4, f_sound_off = 5,
                         f_free_on = 6, f_sound_on = 7;

    double idd = 0;  // 1 previous track, 2 next track, 3 free a stuck ball, 4 sound on/off
    double xx = 1, yy = 1;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_held() override;
    void on_released() override;
    void on_global_released() override;
    void on_mouse_leave() override;
    void on_game_start() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

class deco_08 : public engine::instance {
    ENGINE_OBJECT(deco_08)
public:
    static constexpr double rest_scale = 0.4, held_scale = 0.45;
    // Longest wait for a pending round end before the table is left all the same.
    static constexpr int leave_wait_limit = 300;
    int leave_wait = -1;  // frames waited for the round end since the press; -1: no leave asked
    void on_create() override;
    void on_step() override;
    void on_held() override;
    void on_released() override;
    void on_global_released() override;
    void on_mouse_leave() override;
};

class Efecto_boton : public engine::instance {
    ENGINE_OBJECT(Efecto_boton)
public:
    void on_create() override;
    void on_step() override;
    void on_pressed() override;
    void on_held() override;
    void on_global_released() override;
    void on_mouse_leave() override;
};

class Tilesxd : public engine::instance {
    ENGINE_OBJECT(Tilesxd)
public:
    void on_draw(engine::canvas& c) override;
};

// The balance and the review flag in one opening of the save file, then the main menu.
void leave_table_for_menu(pinball_game& game);

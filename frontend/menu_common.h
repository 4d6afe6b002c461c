#pragma once
// Shared pieces of the front rooms: the room names, the pointer test the menu objects use and
// the press feedback of the menu buttons.
#include <string_view>

#include "engine/engine.h"

class pinball_game;

namespace front {

inline constexpr std::string_view menu = "Menu";
inline constexpr std::string_view seleccion = "Seleccion";
inline constexpr std::string_view tienda = "Tienda";

// The first touch is held or the mouse's left button is held (one pointer in this engine).
bool pointer_down(engine::runtime& rt);
// A new press of the first touch or the mouse's left button in this step.
bool pointer_pressed(engine::runtime& rt);

// Starts a new random music track (0..9), looped, after stopping every sound.
void restart_music(pinball_game& game);
// Creates the banner the first time a front room is entered, shows it again afterwards.
void show_banner(pinball_game& game);

// Press feedback: a rest scale and a held scale; buttons that ease move their drawn scale 30 %
// of the remaining difference toward the target every frame.
struct press_feedback {
    double rest = 1, held = 1;
    double target = 1, drawn = 1;
    void init(double r, double h) {
        rest = r;
        held = h;
        target = drawn = r;
    }
    void hold() { target = held; }
    void let_go() { target = rest; }
    double ease() {
        drawn += (target - drawn) * 0.3;
        return drawn;
    }
};

}  // namespace front

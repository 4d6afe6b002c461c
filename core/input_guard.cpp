#include "core/input_guard.h"

#include "core/modals.h"
#include "core/game.h"

bool scr_any_modal_open() {
    auto& g = game();
    if (g.exists<obj_modal_reward>() || g.exists<obj_modal_confirm>() || g.exists<obj_modal_input>()) return true;
    // The tutorial and the welcome overlay belong to the front end; by name, so the guard works
    // whether or not they are built into this program.
    return g.exists_named("obj_tutorial") || g.exists_named("anuncio");
}

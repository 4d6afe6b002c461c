/*
 * Handles a ball landing in a hole marked as a gift: it starts the bonus reels, turns the pending
 * gift lines into counts in `fruta`, and may arm the lamps and buttons for another draw. Reels,
 * flicker and draw then run on through their own alarms.
 */
#include "machines/dracula/dracula_system.h"

#include "core/game.h"
#include "core/hueco.h"

void _aplicar_regalo_dracula(pinball_game& game, int k) {
    auto& g = game.g;
    if (k < 1 || k > 3) return;
    const double v = g.regalo_dracula_2[k];
    // A used line holds 0 and fails this range test, so applying it again adds nothing.
    if (v >= 1 && v <= 8) g.fruta[static_cast<int>(v)] += 1;
    g.regalo_dracula_2[k] = 0;
}

void dracula_system(pinball_game& game, hueco& other) {
    if (other.sisoyjaja != 1) return;
    const bool dinosaurs = game.g.mesa == 19;
    for (engine::instance* reel : game.each_named("Rodillos_5x5")) reel->alarm[0] = 1;
    const int lines = dinosaurs ? 2 : 3;
    for (int k = 1; k <= lines; ++k) _aplicar_regalo_dracula(game, k);
    // New gift lines only while more balls are to come.
    if (game.g.bolas < (dinosaurs ? 6 : 4)) {
        game.audio.play("aregalo", 0, false);
        for (engine::instance* lamp : game.each_named("logica_medio_dracula")) {
            // The lamp latches its lit state, so it must be cleared here; zeroing the gift lines
            // alone would leave it yellow.
            lamp->set_field("activo", 0);
            lamp->alarm[0] = 1;
        }
        for (engine::instance* button : game.each_named("botones")) button->alarm[0] = 61;
    }
}

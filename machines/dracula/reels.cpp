/*
 * Runs one bonus reel through a chain of alarms: spin, stop, record and, on the third reel,
 * payout. The reels share their results through the globals `rodillo_1` to `rodillo_3`, so the
 * first two must have recorded before the third does. The stop delays, scaled by reel number, keep
 * that order when all three start together. The win goes into `ganado`.
 */
#include "machines/dracula/reels.h"

#include <cmath>

#include "core/game.h"

ENGINE_REGISTER_OBJECT(Rodillos_5x5)

namespace {
bool same(double a, double b) { return a == b; }
}  // namespace

void Rodillos_5x5::on_create() {
    auto& gm = game();
    set_sprite(gm.room_is("Pinball_Dinosaurs") ? "s_rodillo_dinosaurs" : "s_rodillo_dracula");
    image_speed = 0;
    image_index = static_cast<double>(gm.rng.irandom(reels::symbols - 1));
}

void Rodillos_5x5::fields(engine::field_visitor& v) { v.num("idhe", idhe); }

// Wraps the running image index into 0 to 9, including negative values: 12.5 gives 2 and -1 gives
// 9.
int Rodillos_5x5::symbol() const {
    const int s = static_cast<int>(std::floor(image_index)) % reels::symbols;
    return s < 0 ? s + reels::symbols : s;
}

void Rodillos_5x5::spin(pinball_game& game) {
    image_speed = reels::spin_speed;
    // Reel 1 stops after 22 to 30 frames, reel 2 after 44 to 60 and reel 3 after 66 to 90. The
    // ranges don't overlap, so each reel has recorded before the next one stops; widening stop_min
    // and stop_max could break that.
    alarm[1] = idhe * static_cast<double>(game.rng.irandom_range(reels::stop_min, reels::stop_max));
}

void Rodillos_5x5::stop(pinball_game& game) {
    game.audio.play("aumento", 1, false);
    image_speed = 0;
    // At half a symbol per frame a reel can stop between two symbols; this snaps it back to the
    // whole one that will be recorded.
    image_index = symbol();
    alarm[2] = 1;
    if (idhe == 3) alarm[3] = reels::payout_frames;
}

void Rodillos_5x5::record(pinball_game& game) {
    auto& g = game.g;
    if (idhe == 1) {
        g.rodillo_1 = symbol();
    } else if (idhe == 2) {
        g.rodillo_2 = symbol();
    } else if (idhe == 3) {
        if (same(g.rodillo_1, g.rodillo_2)) {
            // Early the pair is completed; late the third reel steps one past it.
            const int pair = static_cast<int>(g.rodillo_1);
            // For a pair of 9s the late step gives (9 + 1) % 10 = 0, so the wrap still breaks the
            // pair. The picture changes too, so the reel shows what is recorded.
            image_index = g.bolas < reels::late_balls ? pair : (pair + 1) % reels::symbols;
        }
        g.rodillo_3 = symbol();
    }
}

void Rodillos_5x5::payout(pinball_game& game) {
    auto& g = game.g;
    if (!same(g.rodillo_1, g.rodillo_2) || !same(g.rodillo_2, g.rodillo_3)) return;
    const double s = g.rodillo_1;
    // Keeps the array index whole and within 0 to 8; three 9s leave here without a sound or a
    // prize.
    if (s < 0 || s > reels::symbols - 2 || s != std::floor(s)) return;
    game.audio.play("inicio", 1, false);
    // Three 4s at a bet of 2 add 10 * 2 = 20 to whatever the round has already won.
    g.ganado += reels::prize[static_cast<std::size_t>(s)] * g.apuesta;
}

void Rodillos_5x5::on_alarm(int n) {
    auto& gm = game();
    switch (n) {
        case 0: spin(gm); break;
        case 1: stop(gm); break;
        case 2: record(gm); break;
        case 3:
            if (idhe == 3) payout(gm);
            break;
        default: break;
    }
}

void Rodillos_5x5::on_draw(engine::canvas& c) {
    if (!sprite_index) return;
    const double w = sprite_index->width, h = sprite_index->height;
    const double left = x - sprite_index->xorigin, top = y - sprite_index->yorigin;
    if (const engine::sprite_def* back = engine::find_sprite("s_rodillo_marco")) c.sprite(back, 0, x, y);
    // Spinning, the symbol passed slides down out of the window as the next comes in from above.
    const double f = image_index - std::floor(image_index);
    const int s = symbol();
    if (!spinning() || f == 0) {
        c.sprite(sprite_index, s, x, y);
    } else {
        // Halfway between symbols, with a height of 120, `cut` is 60: the upper 60 rows of the
        // current symbol fill the lower half of the window, and the lower 60 rows of the next fill
        // the upper half.
        const double cut = h * (1 - f);
        c.sprite_part(sprite_index, s, 0, 0, w, cut, left, top + h * f);
        c.sprite_part(sprite_index, (s + 1) % reels::symbols, 0, cut, w, h - cut, left, top);
    }
    if (const engine::sprite_def* glass = engine::find_sprite("s_rodillo_marco")) c.sprite(glass, 1, x, y);
}

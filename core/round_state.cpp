#include "core/round_state.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/ads_loader.h"
#include "core/ball.h"
#include "core/buttons.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/lever.h"
#include "core/machine.h"
#include "core/modals.h"

namespace {

// The lever's countdown steps are 60 frames; the purchase of an extra ball parks it far beyond.
constexpr int countdown_step = 60;

bool lever_counting_down(pinball_game& game) {
    for (palanca* p : game.each<palanca>()) {
        const int left = p->alarm[1];
        if (left >= 1 && left <= countdown_step) return true;
    }
    return false;
}

bool window_signal(pinball_game& game) { return game.g.incierto > 0 || lever_counting_down(game); }

// A ball on the table, or one that the dispenser or the Payaso intro is about to release.
bool ball_in_play_or_coming(pinball_game& game) {
    if (game.exists<ball>()) return true;
    for (disepensador* d : game.each<disepensador>())
        if (d->preparado == 1) return true;
    const machine_descriptor* m = current_machine(game);
    return m && m->ball_coming && m->ball_coming(game);
}

}  // namespace

const char* round_phase_name(round_phase p) {
    switch (p) {
        case round_phase::idle: return "idle";
        case round_phase::running: return "running";
        case round_phase::window: return "window";
        case round_phase::end_pending: return "end_pending";
        case round_phase::ended: return "ended";
    }
    return "idle";
}

round_phase round_phase_from_name(const std::string& s, round_phase fallback) {
    for (round_phase p : {round_phase::idle, round_phase::running, round_phase::window, round_phase::end_pending,
                          round_phase::ended})
        if (s == round_phase_name(p)) return p;
    return fallback;
}

round_phase round_phase_now(pinball_game& game) {
    auto& g = game.g;
    round_phase& p = g._round_phase;
    if (g.game_final == 1) p = round_phase::ended;
    switch (p) {
        case round_phase::running:
            if (window_signal(game))
                p = round_phase::window;
            else if (!ball_in_play_or_coming(game))
                p = round_phase::end_pending;
            break;
        case round_phase::window:
            if (window_signal(game)) break;
            // A ball released in the window runs like any other; a countdown that ran out
            // without ending the round (Poker pays the hand first) leaves the end pending.
            p = ball_in_play_or_coming(game) ? round_phase::running : round_phase::end_pending;
            break;
        default:
            break;
    }
    return p;
}

void round_phase_set(pinball_game& game, round_phase p) { game.g._round_phase = p; }

bool round_window_open(pinball_game& game) { return round_phase_now(game) == round_phase::window; }

bool round_between_rounds(pinball_game& game) {
    const round_phase p = round_phase_now(game);
    return p == round_phase::idle || p == round_phase::ended;
}

bool money_at_most(double a, double b) { return a <= b + std::abs(b) * money_tolerance; }

bool bet_at_cap(double apuesta) { return apuesta >= bet_cap * (1 - money_tolerance); }

double power_of_ten(int k) {
    static const std::array<double, bet_step_top_power + 1> table = [] {
        std::array<double, bet_step_top_power + 1> t{};
        // Parsed from their decimal form, so every step is the nearest double to its power.
        for (int i = 0; i <= bet_step_top_power; ++i) t[i] = std::strtod(("1e" + std::to_string(i)).c_str(), nullptr);
        return t;
    }();
    if (k < 0) k = 0;
    if (k > bet_step_top_power) k = bet_step_top_power;
    return table[static_cast<std::size_t>(k)];
}

void offer_coins(pinball_game& game, bool notice_without_video) {
    if (game.exists<obj_modal_reward>()) return;
    if (scr_admob_rewarded_ready(game))
        open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas");
    else if (notice_without_video)
        open_modal_reward("SIN MONEDAS", "No tienes dinero suficiente", "");
}

bool round_intro_sounds_playing(pinball_game& game) {
    return game.audio.is_playing("inicio_payaso") || game.audio.is_playing("aregalo");
}

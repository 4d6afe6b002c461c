#include "core/round_actions.h"

#include "core/ball.h"
#include "core/ball_rule.h"
#include "core/buttons.h"
#include "core/dispenser.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/landing.h"
#include "core/lever.h"
#include "core/machine.h"
#include "core/modals.h"
#include "core/round_clears.h"
#include "core/round_end.h"
#include "core/round_services.h"
#include "core/round_state.h"

namespace {

// A last bet below this stakes the minimum.
constexpr double stake_floor = 20;
// The extra ball needs more settled balls than this.
constexpr double extra_ball_after = 4;

void release_ball(pinball_game& game) {
    for (disepensador* d : game.each<disepensador>()) d->preparado = 1;
}

void arm_lever_countdown(pinball_game& game, int frames) {
    for (palanca* p : game.each<palanca>()) p->alarm[1] = frames;
}

void clear_pac_lights(pinball_game& game) {
    game.g.premios_pac = 0;
    game.g.luz_entrante = 0;
}

void play(pinball_game& game, std::string_view sound) { game.audio.play(sound, 1, false); }

// The set-up at a round start: the gifts and gift numbers and the machine's own part, or the
// machine's intro in their place.
void machine_setup(pinball_game& game, const machine_descriptor* m, botones& play_button) {
    auto& g = game.g;
    if (m && m->round_intro) {
        m->round_intro(game, play_button);
        return;
    }
    round_services& s = services();
    if (s.gifts) s.gifts(game);
    if (m && m->round_gifts) m->round_gifts(game);
    for (int i = 1; i <= 3; ++i) g.valor_gratis[static_cast<std::size_t>(i)] = static_cast<double>(game.rng.irandom(16));
    if (s.gift_numbers) s.gift_numbers(game);
    if (m && m->round_setup) m->round_setup(game, play_button);
    if (s.time_balls_off) s.time_balls_off(game);
}

void clear_holes(pinball_game& game, bool all_marks) {
    for (hueco* h : game.each<hueco>()) {
        h->estado = 0;
        h->alarma_carnaval = 0;
        if (all_marks) {
            h->reala = 0;
            h->rot_feik = 0;
        }
    }
}

void remove_still_balls(pinball_game& game) {
    for (falsa_pelotita* b : game.each<falsa_pelotita>()) b->destroy();
    for (estampa_pelotita* s : game.each<estampa_pelotita>()) s->destroy();
}

}  // namespace

void _reset_numinics(pinball_game& game) {
    for (int i = 1; i <= 20; ++i) game.g.Numinic[static_cast<std::size_t>(i)] = 0;
}

void _reset_jackpots(pinball_game& game) {
    auto& g = game.g;
    for (int i = 1; i <= 4; ++i) g.Mini[static_cast<std::size_t>(i)] = 0;
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        g.Minor[k] = g.Mayor[k] = g.Grand[k] = 0;
    }
}

void _reset_idmetro(pinball_game& game) {
    for (int i = 1; i <= 20; ++i) game.g.idmetro[static_cast<std::size_t>(i)] = 0;
}

void _reset_frutas_poker_palos(pinball_game& game) {
    auto& g = game.g;
    // With the run flags cleared too, lines 1 to 20 end at 0 everywhere, 21 to 23 on Carnaval.
    for (int i = 1; i <= 17; ++i) g.fruta[static_cast<std::size_t>(i)] = 0;
    if (auto& runs_reset = services().runs_reset) runs_reset(game);
    for (int i = 1; i <= 14; ++i) g.palo[static_cast<std::size_t>(i)] = 0;
    for (int i = 1; i <= 4; ++i) g.color[static_cast<std::size_t>(i)] = 0;
    // The card board's counters: a new round starts with no card caught.
    for (int i = 1; i <= 60; ++i) g.poker[static_cast<std::size_t>(i)] = 0;
}

void play_music_track(pinball_game& game) {
    // One track at a time: a track the music buttons started would otherwise play on under it.
    for (int n = 0; n <= 9; ++n)
        if (const engine::sound_def* s = engine::find_sound_number(n)) game.audio.stop(s->name);
    if (const engine::sound_def* s = engine::find_sound_number(static_cast<int>(game.g.cancion)))
        game.audio.play(s, 1, true);
}

bool bet_takes_step(botones& caller) {
    auto& gm = game();
    auto& g = gm.g;
    return caller.idd == 1 && g.saldo > 0 && !round_intro_sounds_playing(gm) && g.incierto == 0 && g.ganado == 0 &&
           round_between_rounds(gm);
}

void boton_1(botones& caller) {
    if (caller.idd != 1) return;
    auto& gm = game();
    auto& g = gm.g;
    if (g.saldo <= 0) {
        offer_coins(gm, false);
        return;
    }
    if (!bet_takes_step(caller)) return;
    clear_finished_round_for_bet();
    round_phase_set(gm, round_phase::idle);
    const double step = caller.suma;
    if (bet_at_cap(g.apuesta)) {
        // At the cap every further step takes nothing.
        g.saldo -= bet_cap - g.apuesta > 0 ? bet_cap - g.apuesta : 0;
        g.apuesta = bet_cap;
        g.lastapuesta = g.apuesta;
    } else if (money_at_most(g.apuesta + step, bet_cap)) {
        if (g.inekite == 0) {
            g.ganado = 0;
            g.apuesta = step;
            g.inekite = 1;
        } else {
            g.apuesta += step;
        }
        if (g.apuesta > bet_cap) g.apuesta = bet_cap;  // a sum over the cap by rounding alone
        g.lastapuesta = g.apuesta;
        g.saldo -= step;
    } else {
        g.saldo -= bet_cap - g.apuesta;
        g.apuesta = bet_cap;
        g.lastapuesta = g.apuesta;
        if (g.inekite == 0) {
            g.ganado = 0;
            g.inekite = 1;
        }
    }
    play(gm, "aumento");
}

void boton_2(botones& caller) {
    if (caller.idd != 2) return;
    auto& gm = game();
    if (round_intro_sounds_playing(gm) || gm.audio.is_playing("audfin")) return;
    const round_phase p = round_phase_now(gm);
    if (p == round_phase::window)
        round_stop(gm);
    else if (p == round_phase::running || p == round_phase::end_pending)
        return;  // a round runs, or its end still comes
    else if (gm.g.ganado > 0)
        round_collect(gm);
    else
        round_start(gm, caller);
}

void round_start(pinball_game& game, botones& play_button) {
    auto& g = game.g;
    const machine_descriptor* m = current_machine(game);
    g.cancion = static_cast<double>(game.rng.irandom(9));
    play_music_track(game);
    _reset_numinics(game);
    clear_pac_lights(game);
    _reset_jackpots(game);
    if (auto& lamps_off = services().lamps_off) lamps_off(game);
    if (auto& card_lights_off = services().card_lights_off) card_lights_off(game);
    remove_still_balls(game);
    clear_holes(game, true);
    machine_setup(game, m, play_button);
    _reset_frutas_poker_palos(game);
    g.bolas = 0;
    if (m && m->round_cards) m->round_cards(game);
    static const machine_descriptor plain{};
    for (std::string_view sound : (m ? m : &plain)->start_sounds) play(game, sound);

    // An intro releases the first ball itself, in every case.
    const bool intro = m && m->round_intro;
    bool ball_comes = intro;
    if (g.saldo <= 0 && g.apuesta <= 0) {
        offer_coins(game, true);
    } else if (g.saldo <= 0) {
        ball_comes = true;  // the bet button's bets used the balance up: nothing more is taken
    } else {
        // A bet the bet button already paid stands as placed; otherwise the last bet, or the
        // minimum below 20, is taken now.
        if (!(g.inekite == 1 && g.apuesta > 0)) {
            g.apuesta = g.lastapuesta < stake_floor ? minimum_stake : g.lastapuesta;
            if (g.inekite == 0) g.saldo -= g.apuesta;
        }
        ball_comes = true;
    }
    if (ball_comes && !intro) release_ball(game);
    if (ball_comes) round_phase_set(game, round_phase::running);
}

void round_collect(pinball_game& game) {
    auto& g = game.g;
    g.in_game_pac = 0;
    clear_pac_lights(game);
    _reset_numinics(game);
    _reset_jackpots(game);
    clear_holes(game, true);
    g.saldo += g.ganado;
    g.ganado = 0;
    g.apuesta = 0;
    remove_still_balls(game);
    if (const machine_descriptor* m = current_machine(game); m && m->round_collect) m->round_collect(game);
    _reset_frutas_poker_palos(game);
    g.bolas = 0;
    g.inekite = 0;
    round_phase_set(game, round_phase::idle);
}

void round_stop(pinball_game& game) {
    round_phase_set(game, round_phase::end_pending);
    // The countdown has no more to decide; left armed it would end the round a second time
    // (on Poker, put the payout off again).
    arm_lever_countdown(game, -1);
    end_round(game, end_cause::stop);
    clear_holes(game, false);
    game.g.incierto = 0;
}

void boton_3(botones& caller) {
    if (caller.idd != 3) return;
    auto& gm = game();
    auto& g = gm.g;
    if (g.apuesta == 0) return;
    if (g.saldo > 0) {
        // Sold only in the window, never between two free balls or while the end is pending.
        if (g.bolas > extra_ball_after && round_window_open(gm)) {
            g.incierto = 0;
            arm_lever_countdown(gm, countdown_parked);
            g.saldo -= g.apuesta;
            release_ball(gm);
            const machine_descriptor* m = current_machine(gm);
            play(gm, m ? m->extra_ball_sound : "inicio");
            round_phase_set(gm, round_phase::running);
        }
        return;
    }
    offer_coins(gm, true);
}

void boton_4(botones& caller) {
    if (caller.idd != 8) return;
    auto& gm = game();
    auto& g = gm.g;
    if (!retry_ready(gm) || !(g.chancesperror > 0)) return;
    g.chancesperror -= 1;
    const machine_descriptor* m = current_machine(gm);
    if (!m->retry) return;
    m->retry(gm);
    g.incierto = 0;
    arm_lever_countdown(gm, countdown_parked);
    g.saldo -= g.apuesta;
    play(gm, "inicio");
}

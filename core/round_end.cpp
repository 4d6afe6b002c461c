/*
 * Settles a finished round and then decides which advert, if any, follows it. game_ending runs
 * prize_settlement, caps the win, doubles it under an active boost, clears the stake and the
 * holes, and calls advert_policy last, because the offers depend on the final `ganado`. The win
 * stays there until round_collect moves it to the balance. The interstitial helpers share the time
 * and the round count that the policy tests, so an advert shown delays the next one.
 */
#include "core/round_end.h"

#include <string>

#include "core/ads_loader.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/lever.h"
#include "core/modals.h"
#include "core/number_format.h"
#include "core/prize_tables.h"
#include "core/round_state.h"

namespace {

void log_line(const std::string& s) { engine::debug(s); }
std::string num(double v) { return engine::num_text(v); }

// Steps 10 to 13: the round counts for the advert policy, which then offers one video or shows
// an interstitial (with no balance left, both an interstitial and the coins offer).
void advert_policy(pinball_game& game) {
    auto& g = game.g;
    if (!g._partidas_jugadas) g._partidas_jugadas = 0;
    if (!g._interstitial_cooldown) g._interstitial_cooldown = 0;
    if (!g._partidas_perdidas_seguidas) g._partidas_perdidas_seguidas = 0;
    // Starting one full gap in the past lets the first interstitial through even at clock 0.
    if (!g._last_interstitial_time) g._last_interstitial_time = -interstitial_gap_ms;
    if (!g._boost_apuesta_active) g._boost_apuesta_active = false;
    scr_admob_loader_init(game);

    *g._partidas_jugadas += 1;
    *g._interstitial_cooldown += 1;
    // Any win ends the losing streak, even one smaller than the bet: 5 back on a stake of 20
    // counts as won.
    if (g.ganado > 0)
        g._partidas_perdidas_seguidas = 0;
    else
        *g._partidas_perdidas_seguidas += 1;
    log_line("ADS GAME_ENDING >> ganado=" + num(g.ganado) + " partida=" + num(*g._partidas_jugadas) +
             " cooldown=" + num(*g._interstitial_cooldown) + " perdidas=" + num(*g._partidas_perdidas_seguidas));

    const bool interstitial_permitted =
        *g._interstitial_cooldown >= interstitial_rounds && interstitial_gap_passed(game);
    const bool video = scr_admob_rewarded_ready(game);
    if (g.ganado > 0) {
        log_line(std::string("ADS GAME_ENDING >> rewarded_ready=") + engine::bool_text(video));
        if (video && !game.exists<obj_modal_reward>()) {
            open_modal_reward("x2 GANANCIA", "Mira un video y gana " + scr_format_big_number(g.ganado * 2), "duplicar");
            log_line("ADS GAME_ENDING >> Modal x2 creado, ganado=" + num(g.ganado));
        } else if (interstitial_permitted && scr_admob_interstitial_ready(game)) {
            show_interstitial_now(game);
            log_line("ADS GAME_ENDING >> Interstitial mostrado");
        }
    } else {
        // The streak restarts when the offer is made, not when it is accepted, so a declined boost
        // needs a full run of losses again.
        if (*g._partidas_perdidas_seguidas >= boost_after_losses && video && !*g._boost_apuesta_active &&
            !game.exists<obj_modal_reward>()) {
            open_modal_reward("BOOST DE SUERTE", "Mira un video y DUPLICA tu proxima ganancia!", "boost_apuesta");
            g._partidas_perdidas_seguidas = 0;
            log_line("ADS GAME_ENDING >> Modal BOOST creado (3 perdidas)");
        } else if (interstitial_permitted && scr_admob_interstitial_ready(game)) {
            show_interstitial_now(game);
            log_line("ADS GAME_ENDING >> No gano, interstitial normal");
        }
    }
    // A separate test, so it can also follow an interstitial just shown or a win not yet
    // collected; a dialog already open suppresses it.
    if (g.saldo <= 0 && video && !game.exists<obj_modal_reward>()) {
        open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas");
        log_line("ADS GAME_ENDING >> Sin saldo, ofreciendo rewarded monedas");
    }
}

}  // namespace

bool interstitial_gap_passed(pinball_game& game) {
    auto& g = game.g;
    if (!g._last_interstitial_time) g._last_interstitial_time = -interstitial_gap_ms;
    return game.clock.running_ms() - *g._last_interstitial_time >= interstitial_gap_ms;
}

// On false the time and the count stay untouched, so a later round may try again.
bool show_interstitial_now(pinball_game& game) {
    auto& g = game.g;
    if (!scr_admob_interstitial_ready(game) || !scr_admob_show_interstitial(game)) return false;
    g._last_interstitial_time = game.clock.running_ms();
    if (g._interstitial_cooldown) g._interstitial_cooldown = 0;
    return true;
}

void game_ending(pinball_game& game) {
    auto& g = game.g;
    // `game_final` stays 1 through the lock-out, so a second call then cannot settle or double the
    // same win again.
    if (g.game_final != 0) return;
    if (g.saldo <= 0) g.lastapuesta = 0;

    prize_settlement(game);

    // The cap: exactly 10,000 times the bet stands; a win that passes it only by rounding too.
    const double cap = g.apuesta * win_cap_times_bet;
    // With a bet of 20 the cap is 200,000, and a win of 250,000 is cut to that. A zero stake would
    // make the cap 0 and wipe the win, hence the test for a bet.
    if (g.apuesta > 0 && g.ganado > cap && !money_at_most(g.ganado, cap)) {
        log_line("WARN GAME_ENDING >> ganado capeado de " + num(g.ganado) + " a " + num(cap));
        g.ganado = cap;
    }
    // The boost comes after the cap, so a capped 200,000 leaves here as 400,000. A round without a
    // win keeps the boost for a later one.
    if (g._boost_apuesta_active.value_or(false) && g.ganado > 0) {
        g.ganado *= 2;
        g._boost_apuesta_active = false;
        log_line("ADS >> Boost suerte aplicado! ganado x2 = " + num(g.ganado));
    }

    game.audio.stop_all();
    g.cancion = static_cast<double>(game.rng.irandom(9));
    game.audio.play("audfin", 1, false);

    // The stake can go only now, because the cap needed it. `bolas` is left alone here:
    // clear_finished_round_for_bet recognises a finished round by it.
    g.apuesta = 0;
    g.inekite = 0;
    g.game_final = 1;
    for (palanca* p : game.each<palanca>()) p->alarm[2] = round_lockout_frames;
    round_phase_set(game, round_phase::ended);

    for (hueco* h : game.each<hueco>()) {
        h->estado = 0;
        h->alarma_carnaval = 0;
    }
    // Won prizes reach the disk at once, whatever happens to the run afterwards.
    if (g.ganado > 0) scr_save_prize_flags(game);

    advert_policy(game);
}

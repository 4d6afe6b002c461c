/*
 * Tracks for each advert kind whether a load is in flight or an advert is ready, and turns the
 * service's callbacks into new loads, timed retries and rewards. Loads pass through one gate,
 * request, which refuses a kind already loading or ready; the callbacks then move the flags on. A
 * failure does not load again at once but sets an alarm on the receiving instance. The flags are
 * optional globals, so scr_admob_loader_init has to run before they are dereferenced. What a video
 * pays is decided by the text in reward_pending, which is emptied once it has been handled.
 */
#include "core/ads_loader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/buttons.h"
#include "core/game.h"
#include "core/modals.h"
#include "core/money_displays.h"
#include "core/save.h"
#include "core/save_keys.h"

namespace sk = save_keys;

namespace {

// The loader state of one kind, as references into the globals (app-open has no failure count).
struct kind_state {
    engine::ad_kind kind;
    const char* name;
    std::optional<bool>& loading;
    std::optional<bool>& loaded;
    // Null for app-open, so it is tested before use; scr_admob_rearm_retries can skip the test
    // because it visits only the two kinds that have a count.
    std::optional<double>* fail_count;
};

// The result refers to the globals themselves, so writing through it changes the game's state.
kind_state state_of(pinball_game& game, engine::ad_kind k) {
    auto& g = game.g;
    switch (k) {
        case engine::ad_kind::interstitial:
            return {k, "interstitial", g._interstitial_loading, g._interstitial_loaded, &g._interstitial_fail_count};
        case engine::ad_kind::rewarded:
            return {k, "rewarded", g._rewarded_loading, g._rewarded_loaded, &g._rewarded_fail_count};
        case engine::ad_kind::app_open:
            break;
    }
    return {engine::ad_kind::app_open, "app_open", g._app_open_loading, g._app_open_loaded, nullptr};
}

// On an unknown name out stays unset, so it may be read only after a true result.
bool kind_from_text(std::string_view s, engine::ad_kind& out) {
    if (s == "interstitial") out = engine::ad_kind::interstitial;
    else if (s == "rewarded") out = engine::ad_kind::rewarded;
    else if (s == "app_open") out = engine::ad_kind::app_open;
    else return false;
    return true;
}

void request(pinball_game& game, engine::ad_kind k) {
    scr_admob_loader_init(game);
    kind_state s = state_of(game, k);
    // A loaded advert that the service no longer holds (it expired) counts as idle: otherwise
    // the flag would refuse every request of that kind for the rest of the run.
    if (*s.loaded && !*s.loading && !game.ads().is_loaded(k)) {
        engine::debug(std::string("ADS >> ") + s.name + " caducado, se carga otro");
        s.loaded = false;
    }
    if (*s.loading || *s.loaded) return;
    // Raised before the service is called, so a second request is refused meanwhile and an outcome
    // reported from inside load would not be overwritten. on_loaded and on_failed lower it again.
    s.loading = true;
    engine::debug(std::string("ADS >> Cargando ") + s.name + " frame=" + engine::num_text(double(game.frame())));
    game.ads().load(k);
}

void arm(engine::instance& receiver, int alarm, int frames) {
    // A negative index means there is no alarm for this kind, and no retry is set.
    if (alarm >= 0) receiver.alarm[alarm] = frames;
}

int retry_alarm_of(engine::ad_kind k, const ads_retry_alarms& a) {
    switch (k) {
        case engine::ad_kind::interstitial: return a.interstitial;
        case engine::ad_kind::rewarded: return a.rewarded;
        case engine::ad_kind::app_open: break;
    }
    return a.app_open;
}

// Seconds to frames at 60 a second: the first failure waits 30 * 60 = 1800 frames, the fifth and
// later ones 18000.
int backoff_frames(double fail_count) { return static_cast<int>(60 * scr_admob_backoff(fail_count)); }

// Success resets the count, so the next failure starts again from the shortest wait.
void on_loaded(pinball_game& game, engine::ad_kind k) {
    kind_state s = state_of(game, k);
    s.loading = false;
    s.loaded = true;
    if (s.fail_count) *s.fail_count = 0.0;
}

// Both flags go down so that the retry can pass the gate in request. The count is raised before
// the wait is worked out: a first failure turns 0 into 1 and waits 1800 frames. App-open has no
// count and waits a fixed time.
void on_failed(pinball_game& game, engine::instance& receiver, engine::ad_kind k, const ads_retry_alarms& a) {
    kind_state s = state_of(game, k);
    s.loading = false;
    s.loaded = false;
    int frames = app_open_retry_frames;
    if (s.fail_count) {
        *s.fail_count = std::min(**s.fail_count + 1, max_fail_count);
        frames = backoff_frames(**s.fail_count);
    }
    arm(receiver, retry_alarm_of(k, a), frames);
    engine::debug(std::string("ADS >> Reintento de ") + s.name + " en " + std::to_string(frames) + " frames");
}

// After a closed interstitial or video the player is not shown an app-open advert for a while.
void block_app_open(pinball_game& game) { game.g._app_open_block = app_open_block_frames; }

// The day and the balance are written within one opening of the file, so a claimed bonus is stored
// together with its coins. If the file does not open, neither is written.
void save_saldo_and_day(pinball_game& game) {
    auto& f = game.ini;
    if (!f.open(sk::savedata)) return;
    sk::write(f, sk::daily_bonus_day, static_cast<double>(game.clock.now().day_number()));
    scr_save_saldo_into(f, game.g);
    f.close();
}

void (*daily_claimed)(pinball_game&) = nullptr;

}  // namespace

// There is one slot: a later registration replaces the earlier one, and null turns the notice off.
void register_daily_claimed(void (*claimed)(pinball_game&)) { daily_claimed = claimed; }

void daily_panel_claimed(pinball_game& game) {
    if (daily_claimed) daily_claimed(game);
}

// Fills in only what is missing, so repeated calls never disturb a load in flight or a failure
// count.
void scr_admob_loader_init(pinball_game& game) {
    auto& g = game.g;
    if (!g._interstitial_loading) g._interstitial_loading = false;
    if (!g._interstitial_loaded) g._interstitial_loaded = false;
    if (!g._interstitial_fail_count) g._interstitial_fail_count = 0.0;
    if (!g._rewarded_loading) g._rewarded_loading = false;
    if (!g._rewarded_loaded) g._rewarded_loaded = false;
    if (!g._rewarded_fail_count) g._rewarded_fail_count = 0.0;
    if (!g._app_open_loading) g._app_open_loading = false;
    if (!g._app_open_loaded) g._app_open_loaded = false;
}

void scr_admob_request_load(pinball_game& game, std::string_view kind) {
    engine::ad_kind k;
    if (!kind_from_text(kind, k)) return;
    request(game, k);
}

// Takes the number of failures in a row and returns seconds. n - 1 is clamped to 0..4 and its
// fraction dropped, so 1 gives 30, 2.5 gives 60, 3 gives 120, and 5 or more gives 300. Zero and
// negative counts also give 30.
double scr_admob_backoff(double n) {
    static constexpr std::array<double, 5> seconds{30, 60, 120, 240, 300};
    // NaN counts as no failure yet.
    const double i = std::isnan(n) ? 0 : std::clamp(n - 1, 0.0, 4.0);
    return seconds[static_cast<std::size_t>(i)];
}

// Answers from the flag, while the rewarded check below asks the service. An expired interstitial
// is therefore noticed only when it is to be shown.
bool scr_admob_interstitial_ready(pinball_game& game) { return game.g._interstitial_loaded.value_or(false); }

bool scr_admob_show_interstitial(pinball_game& game) {
    scr_admob_loader_init(game);
    const bool shown = game.ads().show(engine::ad_kind::interstitial);
    // Lowered whether or not it was shown. After a showing, the dismissed callback asks for the
    // next advert; after a refusal, the request below does.
    game.g._interstitial_loaded = false;
    // Nothing to show after all (it expired): without a new load interstitials would end here.
    if (!shown) request(game, engine::ad_kind::interstitial);
    return shown;
}

bool scr_admob_rewarded_ready(pinball_game& game) { return game.ads().is_loaded(engine::ad_kind::rewarded); }

// The receiver and its alarm indices matter only for the failure events, where they carry the
// retry.
void scr_admob_handle_callback(pinball_game& game, engine::instance& receiver, const engine::ad_event& e,
                               ads_retry_alarms alarms) {
    using engine::ad_callback;
    using engine::ad_kind;
    engine::debug(std::string("ADS >> Async event: ") + engine::ad_callback_name(e.kind));
    scr_admob_loader_init(game);
    auto& g = game.g;
    switch (e.kind) {
        case ad_callback::initialized:
            engine::debug("ADS >> Servicio listo, precargando anuncios");
            request(game, ad_kind::interstitial);
            request(game, ad_kind::rewarded);
            // The unit goes to the service before the first app-open request.
            game.ads().set_app_open_unit(game.settings.ad_unit_app_open);
            request(game, ad_kind::app_open);
            break;
        case ad_callback::interstitial_loaded: on_loaded(game, ad_kind::interstitial); break;
        case ad_callback::interstitial_failed: on_failed(game, receiver, ad_kind::interstitial, alarms); break;
        case ad_callback::interstitial_dismissed:
            // The flag goes down before the request; if it were still up and the service still
            // reported the old advert as loaded, the gate would refuse the new load.
            g._interstitial_loaded = false;
            request(game, ad_kind::interstitial);
            block_app_open(game);
            break;
        case ad_callback::rewarded_loaded: on_loaded(game, ad_kind::rewarded); break;
        case ad_callback::rewarded_failed: on_failed(game, receiver, ad_kind::rewarded, alarms); break;
        case ad_callback::rewarded_dismissed:
            g._rewarded_loaded = false;
            request(game, ad_kind::rewarded);
            block_app_open(game);
            break;
        // The reward has its own event, so closing a video pays nothing by itself.
        case ad_callback::reward_earned: scr_admob_grant_reward(game, reward_grantor::lever); break;
        case ad_callback::app_open_loaded: on_loaded(game, ad_kind::app_open); break;
        case ad_callback::app_open_failed: on_failed(game, receiver, ad_kind::app_open, alarms); break;
        case ad_callback::app_open_dismissed:
            g._app_open_loaded = false;  // the next resume that is not blocked asks for another
            break;
    }
}

// The failure count lives in the globals but the alarm belongs to one instance, so a kind can be
// left failed with nothing due to retry it. This sets the missing alarm without raising the count:
// two failures wait 3600 frames. App-open is left out because it keeps no count.
void scr_admob_rearm_retries(pinball_game& game, engine::instance& receiver, ads_retry_alarms alarms) {
    scr_admob_loader_init(game);
    for (engine::ad_kind k : {engine::ad_kind::rewarded, engine::ad_kind::interstitial}) {
        kind_state s = state_of(game, k);
        const double fails = s.fail_count->value_or(0);
        if (*s.loading || *s.loaded || !(fails > 0)) continue;
        const int alarm = retry_alarm_of(k, alarms);
        // A running alarm is left alone; setting it again on each call would keep pushing the
        // retry back.
        if (alarm < 0 || receiver.alarm[alarm] > 0) continue;
        arm(receiver, alarm, backoff_frames(fails));
        engine::debug(std::string("ADS >> Reintento de ") + s.name + " en " + std::to_string(backoff_frames(fails)) +
                      " frames");
    }
}

// Pays the pending kind and then empties it, so a repeated event cannot pay twice. The early
// returns leave it in place for a later call. The lever also clears kinds it does not know, while
// the other grantor leaves them.
void scr_admob_grant_reward(pinball_game& game, reward_grantor who) {
    auto& g = game.g;
    if (!g.reward_pending) g.reward_pending = std::string();
    const std::string kind = *g.reward_pending;
    const bool lever = who == reward_grantor::lever;
    if (lever) engine::debug("ADS >> REWARD RECIBIDO! pending=" + kind);

    if (kind == "duplicar") {
        // The table's controller doubles only on a table.
        if (!lever && game.count<botones>() == 0) return;
        g.ganado *= 2;  // not capped again: a doubled win may pass 10,000 times the bet
        engine::debug(std::string(lever ? "ADS >> Ganancia duplicada! ganado=" : "ADS >> Ganancia duplicada! Nuevo ganado=") +
                      engine::num_text(g.ganado));
    } else if (kind == "monedas") {
        g.saldo += 1000;
        scr_save_saldo(game);
        if (!lever) scr_save_atomic_backup(game);
        engine::debug(std::string(lever ? "ADS >> 1000 monedas gratis! saldo=" : "ADS >> 1000 monedas gratis! Nuevo saldo=") +
                      engine::num_text(g.saldo));
    } else if (lever && (kind == "daily" || kind == "daily_2x")) {
        const bool doble = kind == "daily_2x";
        g.saldo += doble ? 1000 : 500;
        save_saldo_and_day(game);
        // Told after the write, so the registered function runs once the save has been attempted.
        daily_panel_claimed(game);
        engine::debug(std::string(doble ? "ADS >> Bonus diario x2! +1000 monedas, saldo="
                                        : "ADS >> Bonus diario! +500 monedas, saldo=") +
                      engine::num_text(g.saldo));
    } else if (lever && kind == "boost_apuesta") {
        g._boost_apuesta_active = true;
    } else if (kind == "reset_saldo") {
        g.saldo += 1000;
        for (PUNTAJE_MENU* p : game.each<PUNTAJE_MENU>()) p->alarm[0] = 1;
        scr_save_saldo(game);
        scr_save_atomic_backup(game);
        engine::debug("ADS >> +1000 monedas tras video, nuevo saldo=" + engine::num_text(g.saldo));
    } else if (!lever) {
        return;  // not a table's kind: it stays for the lever
    }
    g.reward_pending = std::string();
}

// Hands out a reference to one shared slot, to be assigned through. It is built on first use, so
// it can be set even during static initialisation, and it is empty until then.
std::function<bool(pinball_game&)>& name_prompt_waiting() {
    static std::function<bool(pinball_game&)> waiting;
    return waiting;
}

void scr_admob_handle_resume(pinball_game& game) {
    auto& g = game.g;
    if (!g._app_open_block) g._app_open_block = 0;
    bool onboarding = !g.name || g.name->empty() || game.exists<obj_modal_input>();
    if (name_prompt_waiting() && name_prompt_waiting()(game)) onboarding = true;
    // Returning here skips the load as well as the showing, so nothing is requested during
    // onboarding or a block.
    if (onboarding || *g._app_open_block > 0) return;
    // Back from outside while our own full-screen advert still covers the game: not a return
    // that calls for another advert on top of it.
    if (game.ads().showing()) return;
    scr_admob_loader_init(game);
    if (game.ads().is_loaded(engine::ad_kind::app_open)) {
        game.ads().show(engine::ad_kind::app_open);
        g._app_open_loaded = false;
        // The block starts at the showing, because the app-open dismissed event does not start
        // one.
        block_app_open(game);
        engine::debug("ADS >> App open mostrado");
    } else {
        request(game, engine::ad_kind::app_open);
    }
}

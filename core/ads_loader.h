#pragma once
// The advert loader and video rewards: per-kind loading/loaded state (kept in the ads globals),
// load requests with their retry back-off, the service's callbacks, the resume of the app with
// its app-open advert, and the grant of a watched video's reward. The lever calls these from its
// asynchronous events and alarms 6, 7 and 8; the Poker controller calls the same functions.
#include <functional>
#include <string_view>

namespace engine {
class instance;
struct ad_event;
}  // namespace engine
class pinball_game;

// Frames in which no app-open advert shows after a closed video or interstitial, or after an
// app-open advert itself: 30 minutes.
inline constexpr double app_open_block_frames = 108000;
// A failed app-open load is retried after this many frames.
inline constexpr int app_open_retry_frames = 3600;
// Failures in a row are counted up to this.
inline constexpr double max_fail_count = 5;

// Creates every loader global that does not exist yet with its initial value (not loading,
// not loaded, no failures); existing values are left alone.
void scr_admob_loader_init(pinball_game& game);

// Asks the service for an advert of `kind` ("interstitial", "rewarded" or "app_open") unless
// that kind is loading or loaded. Any other kind does nothing.
void scr_admob_request_load(pinball_game& game, std::string_view kind);

// The retry delay in seconds after n failures in a row: 30, 60, 120, 240, 300 (n clamped to 1..5).
double scr_admob_backoff(double n);

// Interstitials for the round end and the back-to-menu button.
bool scr_admob_interstitial_ready(pinball_game& game);  // _interstitial_loaded
// Shows the interstitial and marks it no longer loaded; false when the service had none to
// show (an expired one), in which case a new one is requested.
bool scr_admob_show_interstitial(pinball_game& game);
// Whether a rewarded video can be offered: the service is asked, not the flag.
bool scr_admob_rewarded_ready(pinball_game& game);

// The alarms of a receiver that carry its retries (-1: it has none for that kind).
struct ads_retry_alarms {
    int rewarded = 6;
    int interstitial = 7;
    int app_open = 8;
};
inline constexpr ads_retry_alarms lever_retry_alarms{6, 7, 8};

// One advert callback, as the lever handles it: logged, then the loader state, retries armed
// on `receiver`'s alarms, reloads after a dismissed advert, the reward granted.
void scr_admob_handle_callback(pinball_game& game, engine::instance& receiver, const engine::ad_event& e,
                               ads_retry_alarms alarms = lever_retry_alarms);

// Retries die with the room that held them: a receiver created while a kind is idle (neither
// loading nor loaded) after failures arms that kind's retry anew with its back-off delay.
void scr_admob_rearm_retries(pinball_game& game, engine::instance& receiver,
                             ads_retry_alarms alarms = lever_retry_alarms);

// Which reward kinds a receiver grants. The lever grants them all; the Poker controller the
// kinds of a table ("duplicar" while table buttons exist, "monedas" followed by the backup
// copy, "reset_saldo"), leaving any other pending for the lever.
enum class reward_grantor { lever, poker_controller };

// Grants the kind waiting in `reward_pending` and clears it (a kind this grantor does not
// grant stays pending). Nothing pending grants nothing.
void scr_admob_grant_reward(pinball_game& game, reward_grantor who = reward_grantor::lever);

// The app came back to the foreground: shows a loaded app-open advert unless the player is
// still onboarding or the block runs; requests one when none is loaded.
void scr_admob_handle_resume(pinball_game& game);
// Set by the first-run name prompt's owner: true while it waits for the player's name (no
// app-open advert over it). Unset, only a missing name or an open input dialog counts.
std::function<bool(pinball_game&)>& name_prompt_waiting();

// The daily-bonus panel (front end) registers how it shows today's bonus as taken; a claim made
// through an advert calls it.
void register_daily_claimed(void (*claimed)(pinball_game&));
void daily_panel_claimed(pinball_game& game);

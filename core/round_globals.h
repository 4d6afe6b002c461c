#pragma once
// Globals of round flow (table buttons, bet ladder, round end, in-table buttons).
#include <array>
#include <optional>
#include <string>

#include "core/global_list.h"

// Where the round stands, as the table buttons see it:
//   idle        no round on the table (bets may be placed)
//   running     balls in play, or the next one on its way (bet and play refused)
//   window      the extra-ball window, its last 60 frames included (play stops, extra balls sold)
//   end_pending the last ball or the stop has landed, a delayed round end still comes
//   ended       the round end has run; a win may wait, a finished round stands on the table
enum class round_phase { idle, running, window, end_pending, ended };

const char* round_phase_name(round_phase p);
// The phase named by a text; `fallback` for an unknown one.
round_phase round_phase_from_name(const std::string& s, round_phase fallback);

// Advert-policy counters of the round end; created by it when missing, never saved.
#define ROUND_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                        \
    OPT_NUM(_partidas_jugadas)       /* rounds ended since the app started */                      \
    OPT_NUM(_interstitial_cooldown)  /* rounds ended since the last interstitial */                \
    OPT_NUM(_last_interstitial_time) /* running clock (ms) at the last interstitial */

struct round_globals {
    round_phase _round_phase = round_phase::idle;
    GLOBALS_DECLARE(ROUND_GLOBALS)

    void visit(engine::field_visitor& v) {
        std::string phase = round_phase_name(_round_phase);
        v.text("_round_phase", phase);
        _round_phase = round_phase_from_name(phase, _round_phase);
        GLOBALS_VISIT(ROUND_GLOBALS)
    }
};

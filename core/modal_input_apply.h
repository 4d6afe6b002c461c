#pragma once
// Turns the text confirmed in the input dialog into its effect, by the dialog's result target:
// "global.name" (the player's name), "global.valor_apuesta" (a bet as a percentage of the
// balance), "global.moned" (the coin value), "codigo_promo" (looks a bonus code up on the
// server for the button that asked). Bad numbers are answered with a "VALOR INVALIDO" notice.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/instance.h"

constexpr std::size_t name_max_chars = 16;

void scr_modal_input_apply(const std::string& target, const std::string& text, std::int64_t source_id);

// A name as it may be stored or sent: control characters removed, at most 16 characters.
std::string clean_player_name(std::string_view text);
// A whole number in [lo, hi] from what the player typed (surrounding blanks allowed, "007" is 7);
// false for anything else.
bool parse_whole_in_range(std::string_view text, double lo, double hi, double& out);

// Where the online services take over from a confirmed input (set by their registrar; an empty
// hook does nothing, so without them a name is only saved and a code sends nothing).
struct input_apply_hooks {
    // A name has just been set and saved: the first-run prompt may go on to ask for an id.
    std::function<void()> name_saved;
    // A code confirmed for the button that opened the dialog, which still exists; the text has
    // lost its control characters.
    std::function<void(engine::instance& source, const std::string& code)> code_request;
};
input_apply_hooks& input_hooks();

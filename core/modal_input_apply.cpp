#include "core/modal_input_apply.h"

#include <cmath>

#include "core/ball.h"
#include "core/game.h"
#include "core/machine.h"
#include "core/modals.h"
#include "core/round_clears.h"
#include "core/save.h"
#include "core/ui_saves.h"
#include "engine/input.h"
#include "engine/numtext.h"

namespace {

constexpr double bet_cap = 1e12;

void notice_invalid(const char* hint) {
    // A notice already on screen: the input is dropped without a second one.
    if (game().exists<obj_modal_reward>()) return;
    open_modal_reward("VALOR INVALIDO", hint, "");
}

void apply_name(const std::string& text) {
    auto& gm = game();
    std::string n = clean_player_name(text);
    // A text that held nothing but control characters keeps the name there is.
    if (n.empty()) n = gm.g.name.value_or("").empty() ? std::string("Anonimo") : *gm.g.name;
    gm.g.name = n;
    scr_save_name(n);
    scr_save_atomic_backup(game());
    if (input_hooks().name_saved) input_hooks().name_saved();
}

// A bet is refused in the states in which the bet button refuses one: a win waiting to be
// collected, the extra-ball window, a ball on the table or a round that has just ended.
bool bet_refused_now() {
    auto& g = game().g;
    return g.ganado != 0 || g.incierto != 0 || g.game_final != 0 || game().exists<ball>();
}

void apply_bet_percentage(const std::string& text, std::int64_t source_id) {
    auto& gm = game();
    auto& g = gm.g;
    double pct = 0;
    if (!parse_whole_in_range(text, 1, 100, pct)) {
        notice_invalid("Coloca un valor entre 1 y 100");
        return;
    }
    g.valor = pct;
    if (source_id == 0 || !gm.exists(source_id) || bet_refused_now()) return;
    // Clear a finished round first (as the bet button does), and give back a bet that already
    // stands, so that the new stake replaces it instead of swallowing it.
    clear_finished_round_for_bet();
    const double funds = g.saldo + g.apuesta;
    if (!(funds > 0)) return;
    g.saldo = funds;
    g.apuesta = 0;
    double bet = g.saldo * pct / 100;
    if (bet > bet_cap) bet = bet_cap;
    g.apuesta = bet;
    g.lastapuesta = bet;
    g.saldo -= bet;
    g.inekite = 1;
}

void apply_coin_value(const std::string& text) {
    auto& g = game().g;
    // A bet placed while the dialog stood open: the cycle keeps the value it was charged at.
    if (coin_value_locked(game())) return;
    double v = 0;
    if (!parse_whole_in_range(text, 1, 1000000, v)) {
        notice_invalid("Coloca un valor entre 1 y 1,000,000");
        return;
    }
    g.valor = v;
    g.moned = v;
    scr_save_coin_value();
    scr_save_atomic_backup(game());
}

void apply_bonus_code(const std::string& text, std::int64_t source_id) {
    auto& gm = game();
    if (source_id == 0 || !gm.exists(source_id)) return;
    engine::instance* src = gm.find(source_id);
    if (src == nullptr || !input_hooks().code_request) return;
    input_hooks().code_request(*src, engine::strip_control(text));
}

}  // namespace

std::string clean_player_name(std::string_view text) {
    return engine::utf8_truncate(engine::strip_control(text), name_max_chars);
}

bool parse_whole_in_range(std::string_view text, double lo, double hi, double& out) {
    std::size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    std::string_view t = text.substr(a, b - a);
    if (t.empty()) return false;
    // Plain decimal forms only: no exponents, hexadecimal, "inf" or "nan".
    for (char ch : t)
        if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+')) return false;
    double v = 0;
    if (!engine::parse_num(t, v) || !std::isfinite(v) || v != std::floor(v)) return false;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

input_apply_hooks& input_hooks() {
    static input_apply_hooks h;
    return h;
}

void scr_modal_input_apply(const std::string& target, const std::string& text, std::int64_t source_id) {
    if (target == "global.name") apply_name(text);
    else if (target == "global.valor_apuesta") apply_bet_percentage(text, source_id);
    else if (target == "global.moned") apply_coin_value(text);
    else if (target == "codigo_promo") apply_bonus_code(text, source_id);
}

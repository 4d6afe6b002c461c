/*
 * Runs a Metro route panel: it draws the multipliers and the route set, moves the panel to its
 * level's place and pays a finished route. Alarm 0 leads to setup and alarm 1 to payout, which
 * tries all four levels and lets the generic check drop those that are not the panel's own. The
 * panels share estilometro, the route set, and idmetro, where a station is 1 once visited and 2
 * once paid.
 */
#include "machines/metro/logica_metro.h"

#include <array>
#include <string>

#include "core/game.h"

ENGINE_REGISTER_OBJECT(logica_metro)

namespace metro {

namespace {
// Per route set, the level at each x of panel_xs.
constexpr std::array<std::array<std::string_view, 4>, 3> levels_at = {{
    {"loco", "dificil", "facil", "medio"},
    {"loco", "facil", "medio", "dificil"},
    {"facil", "medio", "loco", "dificil"},
}};

bool whole(double v) { return v == static_cast<double>(static_cast<long long>(v)); }
}  // namespace

// Finds the level in the set's row and returns the x at the same index. For set 2, "medio" is at
// index 2, which gives 660.
std::optional<double> panel_x(std::string_view level, double set) {
    // The range is tested before whole() converts the number, and a fraction such as 2.5 is
    // refused instead of being cut to 2.
    if (set < 1 || set > 3 || !whole(set)) return std::nullopt;
    const auto& row = levels_at[static_cast<std::size_t>(set) - 1];
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == level) return panel_xs[i];
    return std::nullopt;
}

// The set is used as the index without subtracting 1, because entry 0 is unused. The result points
// into the table, so it is valid only while the table is unchanged.
const std::vector<int>* current_route(const std::vector<std::vector<int>>& table, double count, double set) {
    if (set < 1 || set > count || !whole(set)) return nullptr;
    const auto s = static_cast<std::size_t>(set);
    // The count is held apart from the table, so the real size is tested too.
    return s < table.size() ? &table[s] : nullptr;
}

}  // namespace metro

void logica_metro::on_create() {
    // Shows a route before the first round too.
    alarm[0] = 1;
}

void logica_metro::fields(engine::field_visitor& v) {
    v.text("moding", moding);
    v.num("valor_easy", valor_easy);
    v.num("valor_medio", valor_medio);
    v.num("valor_dificil", valor_dificil);
    v.num("valor_loco", valor_loco);
}

// Each panel keeps its own draws, and only the value for its own level is used in its payout.
void logica_metro::setup(pinball_game& game) {
    auto& rng = game.rng;
    valor_easy = metro::easy_multiplier;
    valor_medio = metro::medium_multiplier;
    valor_dificil = rng.choose({10.0, 15.0, 20.0});
    valor_loco = rng.choose({30.0, 40.0, 50.0});
    // Every panel draws the set; the last one to run decides it.
    game.g.estilometro = rng.choose({1.0, 2.0, 3.0});
}

void logica_metro::payout(pinball_game& game) {
    maquinaria_facil_metro(game, *this);
    maquinaria_medio_metro(game, *this);
    maquinaria_dificil_metro(game, *this);
    maquinaria_loco_metro(game, *this);
}

void logica_metro::on_alarm(int n) {
    if (n == 0) setup(game());
    if (n == 1) payout(game());
}

void logica_metro::on_step() {
    // Runs every step, so the panel follows a newly drawn set by itself; with an unknown level or
    // set it stays where it is.
    if (const auto px = metro::panel_x(moding, game().g.estilometro)) x = *px;
}

void metro_maquinaria_generic(pinball_game& game, logica_metro& panel, std::string_view level, double multiplier,
                              const std::vector<std::vector<int>>& table, double count) {
    if (panel.moding != level) return;
    auto& g = game.g;
    const std::vector<int>* route = metro::current_route(table, count, g.estilometro);
    // An empty route would pass the loop below without a single test and be paid.
    if (!route || route->empty()) return;
    // Only state 1 counts, so one station that is unvisited (0) or already paid (2) stops the
    // payout.
    for (int s : *route)
        if (g.idmetro[static_cast<std::size_t>(s)] != 1) return;
    game.audio.play("aumento", 1, false);
    // Added to the win, not assigned, so earlier prizes stay: a multiplier of 15 on a bet of 2
    // adds 30.
    g.ganado += multiplier * g.apuesta;
    // Paid stations no longer count as visited, so the route waits for new landings.
    for (int s : *route) g.idmetro[static_cast<std::size_t>(s)] = 2;
}

void maquinaria_facil_metro(pinball_game& game, logica_metro& panel) {
    // "facil" always pays 2, whatever the panel holds.
    metro_maquinaria_generic(game, panel, "facil", metro::easy_multiplier, game.g.metro_facil, game.g.metro_facil_count);
}
// This level and the two below pay what the panel drew in setup, the same values that its plate
// shows.
void maquinaria_medio_metro(pinball_game& game, logica_metro& panel) {
    metro_maquinaria_generic(game, panel, "medio", panel.valor_medio, game.g.metro_medio, game.g.metro_medio_count);
}
void maquinaria_dificil_metro(pinball_game& game, logica_metro& panel) {
    metro_maquinaria_generic(game, panel, "dificil", panel.valor_dificil, game.g.metro_dificil,
                             game.g.metro_dificil_count);
}
void maquinaria_loco_metro(pinball_game& game, logica_metro& panel) {
    metro_maquinaria_generic(game, panel, "loco", panel.valor_loco, game.g.metro_loco, game.g.metro_loco_count);
}

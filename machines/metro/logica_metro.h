#pragma once
// A Metro route panel `logica_metro`, one per level ("facil", "medio", "dificil", "loco"; the
// room gives its `moding`). At each round start it draws the multipliers and the route set
// `estilometro` (alarm 0); one frame after a station is marked it pays its route when every
// station of it has been visited (alarm 1). It stands where the route set puts its level and
// lists the multiplier and the stations of its route, yellow once visited.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

class pinball_game;

namespace metro {

inline constexpr double easy_multiplier = 2, medium_multiplier = 5;
// Below the multiplier, one station every this many pixels.
inline constexpr double station_step = 70;
// The level standing at each of the four x positions, for route sets 1 to 3.
inline constexpr double panel_xs[4] = {420, 540, 660, 780};
// A route plate's width, and its title as drawn: in the boards' type at `title_size`, within
// `title_room` of the plate's coloured band.
inline constexpr double plate_w = 119, title_size = 28, title_room = plate_w - 16;
std::vector<std::string_view> plate_titles();

// The x of a level's panel under a route set; nothing for a set or level outside the table.
std::optional<double> panel_x(std::string_view level, double set);
// The route of a level's table under the current set, or nullptr when the set lies outside it.
const std::vector<int>* current_route(const std::vector<std::vector<int>>& table, double count, double set);

}  // namespace metro

class logica_metro : public engine::instance {
    ENGINE_OBJECT(logica_metro)
public:
    std::string moding;
    double valor_easy = metro::easy_multiplier;
    double valor_medio = metro::medium_multiplier;
    double valor_dificil = 10;
    double valor_loco = 30;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    // The round set-up: the multipliers and the route set of the round.
    void setup(pinball_game& game);
    // The payout check of the four levels; only the panel's own acts.
    void payout(pinball_game& game);
};

void metro_maquinaria_generic(pinball_game& game, logica_metro& panel, std::string_view level, double multiplier,
                              const std::vector<std::vector<int>>& table, double count);
void metro_dibujos_generic(pinball_game& game, logica_metro& panel, engine::canvas& c, std::string_view level,
                           double multiplier, const std::vector<std::vector<int>>& table, double count);

void maquinaria_facil_metro(pinball_game& game, logica_metro& panel);
void maquinaria_medio_metro(pinball_game& game, logica_metro& panel);
void maquinaria_dificil_metro(pinball_game& game, logica_metro& panel);
void maquinaria_loco_metro(pinball_game& game, logica_metro& panel);
void dibujos_facil_metro(pinball_game& game, logica_metro& panel, engine::canvas& c);
void dibujos_medio_metro(pinball_game& game, logica_metro& panel, engine::canvas& c);
void dibujos_dificil_metro(pinball_game& game, logica_metro& panel, engine::canvas& c);
void dibujos_loco_metro(pinball_game& game, logica_metro& panel, engine::canvas& c);

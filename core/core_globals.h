#pragma once
// Globals of start-up, save files and the loading room: the initial-value table of start-up,
// the texture manager. Numbered families are arrays indexed by the game's own numbers
// (index 0 unused).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/fields.h"

struct core_globals {
    // Dormant fruit board and Carnaval wheel.
    double tiradas = 0;            // fruit-bet board spin counter
    double aumentador_brutal = 0;  // Carnaval wheel steps still to turn
    double deboestar = 0;          // Carnaval wheel position, kept between rounds
    // PAC chase light.
    double luz_paquito = 0, luz_acum_pac = 0, luz_entrante = 0, in_game_pac = 0;
    // Rock jackpot lamps.
    std::array<double, 6> Grand{}, Mayor{}, Minor{};
    std::array<double, 5> Mini{};
    // Numbers gifted at round start.
    double yamelaregalaste1 = 0, yamelaregalaste2 = 0;
    double cancion = 0;  // current music track 0..9
    std::array<double, 250> respuesta{};  // prize flags 1..249
    double pelotitaskin = 0, regalo_star = 0, player_dif = 1, tutorial_visto = 0;
    std::array<double, 21> compramesa{};  // mesitas.ini flags 1..20
    double estilometro = 1;               // Metro route set in use
    double rodillo_1 = 0, rodillo_2 = 1, rodillo_3 = 2;  // bonus reel symbols
    std::array<double, 4> regalo_dracula_2{};            // gift lines 1..3
    std::array<double, 21> regalo_dracula{};             // gift holes 1..20
    std::array<double, 21> idmetro{};                    // Metro station state per hole
    double horaprro = 0;
    std::array<double, 6> ojitofresa{};
    double chancesperror = 2;
    std::array<double, 6> fresareal{};
    double moned = 1;  // coin value
    double fk_bonus_1 = 100, fk_bonus_2 = 100;
    double valor = 1;  // shown coin value, also the bet percentage
    double apuesta_apostado = 2, especial_count = 99;
    std::array<double, 24> fruta{};    // line counters 1..23
    std::array<double, 21> Numinic{};  // number lights 1..20
    std::array<double, 15> palo{};     // dormant card board ranks 1..14
    std::array<double, 5> color{};     // Poker cards per suit 1..4
    // Round state. Money is double: bets reach 1e300.
    double ganado = 0, apuesta = 0, lastapuesta = 0, bolas = 0, inekite = 0;
    double mesa = 0;  // machine number
    std::array<double, 10> valor_gratis{};  // round-start gifts 1..9
    double incierto = 0, game_final = 0;
    double master_audio = 0, master_audiog = 1;
    double tipo_menu = 1;
    double saldo = 0;
    std::optional<bool> _boost_apuesta_active;
    std::optional<double> _partidas_perdidas_seguidas;
    std::optional<bool> net_warned;  // the no-connection line was logged this run
    // Texture manager; _tg_target_room existing means start-up has run.
    std::vector<std::string> _tg_loading_list;   // requested, not yet fetched, in request order
    std::optional<std::string> _tg_target_room;  // room name, "-1" when none stored
    double _tg_progress = 0, _tg_total_groups = 0, _tg_loaded_groups = 0;

    // Start-up has run (the texture manager's target room exists).
    bool started() const { return _tg_target_room.has_value(); }

    void visit(engine::field_visitor& v);
};

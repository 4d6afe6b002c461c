#include "core/startup.h"

#include <cmath>
#include <vector>

#include "core/ads_loader.h"
#include "core/game.h"
#include "core/loading.h"
#include "core/save.h"
#include "core/save_keys.h"

namespace sk = save_keys;

namespace {

std::vector<void (*)(pinball_game&)>& machine_startup() {
    static std::vector<void (*)(pinball_game&)> steps;
    return steps;
}

// Before anything reads or writes the save file: bring a lost one back from the backup, but
// never let a worse backup replace readable data.
void check_save_file(pinball_game& game) {
    switch (scr_save_restore_from_backup(game)) {
        case save_restore::kept: break;
        case save_restore::restored:
            engine::debug("SAVE >> Restaurado savedata.ini desde backup en global_valores");
            break;
        case save_restore::kept_skipping_bad_lines:
            engine::debug("SAVE >> savedata.ini tiene lineas ilegibles: se omiten (copia en savedata.bad)");
            break;
        case save_restore::read_as_far_as_it_goes:
            engine::debug("SAVE >> savedata.ini y savedata.bak ilegibles: se lee savedata.ini hasta donde se puede");
            break;
        case save_restore::save_is_folder:
            engine::debug("SAVE >> savedata.ini es una carpeta: la partida no se puede guardar; savedata.bak se conserva");
            break;
    }
}

void reset_special_machines(globals& g) {
    g.tiradas = 0;
    g.aumentador_brutal = 0;
    g.deboestar = 0;
    g.luz_paquito = g.luz_acum_pac = g.luz_entrante = g.in_game_pac = 0;
    for (int i = 1; i <= 5; ++i) g.Grand[i] = g.Mayor[i] = g.Minor[i] = 0;
    for (int i = 1; i <= 4; ++i) g.Mini[i] = 0;
    g.yamelaregalaste1 = g.yamelaregalaste2 = 0;
}

// Prize flags and settings, written straight back ("tutorial_visto" only read).
void load_prize_flags_and_settings(globals& g, engine::ini_access& ini) {
    ini.open(sk::savedata);
    for (int i = 1; i <= sk::respuesta_count; ++i) {
        g.respuesta[i] = sk::read(ini, sk::respuesta(i));
        sk::write(ini, sk::respuesta(i), g.respuesta[i]);
    }
    g.pelotitaskin = sk::read(ini, sk::pelotitaskin);
    g.regalo_star = sk::read(ini, sk::regalo_star);
    g.player_dif = sk::read(ini, sk::player_dif);
    g.tutorial_visto = sk::read(ini, sk::tutorial_visto);
    sk::write(ini, sk::pelotitaskin, g.pelotitaskin);
    sk::write(ini, sk::player_dif, g.player_dif);
    sk::write(ini, sk::regalo_star, g.regalo_star);
    ini.close();
}

void load_table_flags(globals& g, engine::ini_access& ini) {
    ini.open(sk::mesitas);
    for (int i = 1; i <= sk::compramesa_count; ++i) g.compramesa[i] = sk::read(ini, sk::compramesa(i));
    for (int i = 1; i <= sk::compramesa_count; ++i) sk::write(ini, sk::compramesa(i), g.compramesa[i]);
    ini.close();
}

void reset_gifts_and_run_machine_steps(pinball_game& game) {
    auto& g = game.g;
    g.estilometro = 1;
    g.rodillo_1 = 0;
    g.rodillo_2 = 1;
    g.rodillo_3 = 2;
    for (int i = 1; i <= 3; ++i) g.regalo_dracula_2[i] = 0;
    for (int i = 1; i <= 20; ++i) g.regalo_dracula[i] = g.idmetro[i] = 0;
    for (auto step : machine_startup()) step(game);
}

void reset_dormant_machines(globals& g) {
    g.horaprro = 0;
    g.chancesperror = 2;
    for (int i = 1; i <= 5; ++i) g.ojitofresa[i] = 0;
}

void load_fruit_board_and_coin_value(globals& g, engine::ini_access& ini) {
    ini.open(sk::savedata);
    for (int i = 1; i <= sk::fresareal_count; ++i) g.fresareal[i] = sk::read(ini, sk::fresareal(i));
    g.moned = sk::read(ini, sk::moned);
    sk::write(ini, sk::moned, g.moned);
    for (int i = 1; i <= sk::fresareal_count; ++i) sk::write(ini, sk::fresareal(i), g.fresareal[i]);
    ini.close();
}

// "global.valor" takes the coin value of this start-up, so valor is the previous one's.
void load_bonus_pots_and_valor(globals& g, engine::ini_access& ini) {
    ini.open(sk::savedata);
    g.fk_bonus_1 = sk::read(ini, sk::fk_bonus_1);
    g.fk_bonus_2 = sk::read(ini, sk::fk_bonus_2);
    g.valor = sk::read(ini, sk::global_valor);
    sk::write(ini, sk::fk_bonus_1, g.fk_bonus_1);
    sk::write(ini, sk::fk_bonus_2, g.fk_bonus_2);
    sk::write(ini, sk::global_valor, g.moned);
    ini.close();
}

void reset_round_state(globals& g) {
    g.apuesta_apostado = 2;
    g.especial_count = 99;
    for (int i = 1; i <= 23; ++i) g.fruta[i] = 0;
    for (int i = 1; i <= 20; ++i) g.Numinic[i] = 0;
    for (int i = 1; i <= 14; ++i) g.palo[i] = 0;
    for (int i = 1; i <= 4; ++i) g.color[i] = 0;
    g.ganado = g.apuesta = g.lastapuesta = g.bolas = g.inekite = 0;
    g.mesa = 0;
    for (int i = 1; i <= 9; ++i) g.valor_gratis[i] = 0;
    g.incierto = 0;
    g.master_audio = 0;
    g.game_final = 0;
    g.master_audiog = 1;
    g.tipo_menu = 1;
}

// The stored balance sits under the level the last write recorded. A named save without a
// usable one falls back to the backup's; a new player starts with 10,000.
void choose_starting_balance(pinball_game& game) {
    auto& g = game.g;
    auto& ini = game.ini;
    ini.open(sk::savedata);
    const bool named = !sk::read(ini, sk::name).empty();
    // A stored "inf" or "nan" is no balance: it counts as missing, like a negative one.
    double b = scr_read_saldo(ini, -1);
    if (!std::isfinite(b)) b = -1;
    ini.close();
    if (named && b < 0 && game.files.exists(sk::backup)) {
        ini.open(sk::backup);
        b = scr_read_saldo(ini, 10000);
        if (!std::isfinite(b)) b = -1;
        ini.close();
        engine::debug("SAVE >> Saldo restaurado desde backup: " + engine::num_text(b));
    }
    if (b < 0)
        g.saldo = named ? 0 : 10000;
    else
        g.saldo = b;
}

// The Friday code can be used again only on a Friday.
void clear_friday_code_mark(pinball_game& game) {
    game.ini.open(sk::savedata);
    if (game.clock.now().weekday != 5) sk::write(game.ini, sk::codigo(sk::codigo_viernes), 0);
    game.ini.close();
}

void start_adverts(pinball_game& game) {
    auto& g = game.g;
    scr_admob_loader_init(game);
    if (!g._boost_apuesta_active) g._boost_apuesta_active = false;
    if (!g._partidas_perdidas_seguidas) g._partidas_perdidas_seguidas = 0.0;
    // Its initialised callback arrives later as an advert event.
    game.ads().initialize();
}

}  // namespace

void add_machine_startup(void (*step)(pinball_game&)) { machine_startup().push_back(step); }

void global_valores(pinball_game& game) {
    auto& g = game.g;
    // Fresh draws every run; the generator's start seed comes from the clock or the seed setting.
    game.rng.randomize();
    check_save_file(game);
    reset_special_machines(g);
    g.cancion = static_cast<double>(game.rng.irandom(9));
    load_prize_flags_and_settings(g, game.ini);
    load_table_flags(g, game.ini);
    reset_gifts_and_run_machine_steps(game);
    reset_dormant_machines(g);
    load_fruit_board_and_coin_value(g, game.ini);
    load_bonus_pots_and_valor(g, game.ini);
    reset_round_state(g);
    choose_starting_balance(game);
    clear_friday_code_mark(game);
    start_adverts(game);
    // Each room's lever raises the volume again.
    game.audio.set_master_gain(0);
    // From here on start-up counts as done.
    texture_manager_init(game);
}

#pragma once
// Every file, section and key of the save files, each with the default that every reader uses.
// Readers and writers go through these so that a key is spelled in one place only:
//
//     game.ini.open(save_keys::savedata);
//     double skin = save_keys::read(game.ini, save_keys::pelotitaskin);
//     save_keys::write(game.ini, save_keys::respuesta(17), 1);
//     game.ini.close();
//
// The balance is written only through scr_save_saldo (core/save.h).
#include <string>
#include <string_view>

#include "engine/ini.h"
#include "engine/numtext.h"

namespace save_keys {

// Files in the storage folder.
inline constexpr std::string_view savedata = "savedata.ini";  // the save file
inline constexpr std::string_view backup = "savedata.bak";    // copy taken after the saves that matter most
inline constexpr std::string_view mesitas = "mesitas.ini";    // per-machine flags

// Sections.
inline constexpr std::string_view sec_save = "save";        // prize flags
inline constexpr std::string_view sec_save1 = "save1";      // balance, settings, progress
inline constexpr std::string_view sec_usuario = "Usuario";  // identity
inline constexpr std::string_view sec_codigos = "codigos";  // used bonus codes
inline constexpr std::string_view sec_mesas = "mesas";      // mesitas.ini

struct num_key {
    std::string_view section;
    std::string key;
    double def = 0;
};
struct text_key {
    std::string_view section;
    std::string key;
    std::string def;
};

// ---- savedata.ini [save]
constexpr int respuesta_count = 249;
// Prize flag i (1..249): 1 once prize i has been won.
inline num_key respuesta(int i) { return {sec_save, "global.respuesta[" + std::to_string(i) + "]", 0}; }

// ---- savedata.ini [save1]
// The balance of menu level n: "saldo " + n. -1 marks it as missing.
inline num_key saldo(double level) { return {sec_save1, "saldo " + engine::num_text(level), -1}; }
// The level whose key the last balance write used; lets start-up find the balance again.
inline const num_key tipo_menu{sec_save1, "tipo_menu", 1};
inline const num_key pelotitaskin{sec_save1, "pelotitaskin", 0};  // ball skin 0..39
inline const num_key regalo_star{sec_save1, "regalo_star", 0};    // store-review reward given
inline const num_key player_dif{sec_save1, "player_dif", 1};      // player level 1..5
inline const num_key tutorial_visto{sec_save1, "tutorial_visto", 0};
constexpr int fresareal_count = 5;
// Fruit-board strawberry i (1..5).
inline num_key fresareal(int i) { return {sec_save1, "fresareal_" + std::to_string(i), 0}; }
inline const num_key moned{sec_save1, "moned", 1};               // coin value 1..1,000,000
inline const num_key global_valor{sec_save1, "global.valor", 1};  // coin value as of the last start-up
inline const num_key valor{sec_save1, "valor", 1};                // coin value last entered; never read
inline const num_key fk_bonus_1{sec_save1, "fk_bonus_1", 100};
inline const num_key fk_bonus_2{sec_save1, "fk_bonus_2", 100};
// Day of the last daily bonus, year * 10000 + month * 100 + day.
inline const num_key daily_bonus_day{sec_save1, "daily_bonus_day", -1};

// ---- savedata.ini [Usuario]
inline const text_key name{sec_usuario, "Name", ""};  // not empty: a save exists
inline const text_key id{sec_usuario, "ID", ""};      // the player's id, digits

// ---- savedata.ini [codigos]: 1 once a bonus code has been used.
// Built-in codes by number ("0".."10"), downloaded ones by the code as typed.
inline num_key codigo(std::string_view code) { return {sec_codigos, std::string(code), 0}; }
inline num_key codigo(int number) { return codigo(std::to_string(number)); }
constexpr int codigo_viernes = 3;  // the Friday code

// ---- mesitas.ini [mesas]
constexpr int compramesa_count = 20;
inline num_key compramesa(int i) { return {sec_mesas, "global.compramesa[" + std::to_string(i) + "]", 1}; }

// ---- access with the key's own default (the INI file must be open).
inline double read(const engine::ini_access& f, const num_key& k) { return f.read_real(k.section, k.key, k.def); }
inline std::string read(const engine::ini_access& f, const text_key& k) {
    return f.read_string(k.section, k.key, k.def);
}
inline double read(const engine::ini_document& d, const num_key& k) { return d.read_real(k.section, k.key, k.def); }
inline std::string read(const engine::ini_document& d, const text_key& k) {
    return d.read_string(k.section, k.key, k.def);
}
inline void write(engine::ini_access& f, const num_key& k, double v) { f.write_real(k.section, k.key, v); }
inline void write(engine::ini_access& f, const text_key& k, std::string_view v) {
    f.write_string(k.section, k.key, v);
}
inline bool exists(const engine::ini_access& f, const num_key& k) { return f.key_exists(k.section, k.key); }
inline bool exists(const engine::ini_access& f, const text_key& k) { return f.key_exists(k.section, k.key); }

}  // namespace save_keys

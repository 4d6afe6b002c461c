/*
 * Moves single values between the save file and the dialogs, sharing the game's one ini object,
 * which each function closes before it returns.
 */
#include "core/ui_saves.h"

#include "core/game.h"
#include "core/save_keys.h"

namespace sk = save_keys;

void scr_save_name(const std::string& name) {
    auto& gm = game();
    gm.ini.open(sk::savedata);
    sk::write(gm.ini, sk::name, name);
    gm.ini.close();
}

std::string scr_load_user_id() {
    auto& gm = game();
    gm.ini.open(sk::savedata);
    std::string id = sk::read(gm.ini, sk::id);
    gm.ini.close();
    return id;
}

// Writes the globals as they stand, so valor and moned must be updated before the call.
void scr_save_coin_value() {
    auto& gm = game();
    gm.ini.open(sk::savedata);
    sk::write(gm.ini, sk::valor, gm.g.valor);
    sk::write(gm.ini, sk::moned, gm.g.moned);
    gm.ini.close();
}

void scr_save_daily_bonus_day(double day_number) {
    auto& gm = game();
    gm.ini.open(sk::savedata);
    sk::write(gm.ini, sk::daily_bonus_day, day_number);
    gm.ini.close();
}

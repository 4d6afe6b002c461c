#include "core/ui_saves.h"

#include "core/game.h"

namespace {
constexpr const char* save_file = "savedata.ini";
}

void scr_save_name(const std::string& name) {
    auto& gm = game();
    gm.ini.open(save_file);
    gm.ini.write_string("Usuario", "Name", name);
    gm.ini.close();
}

std::string scr_load_user_id() {
    auto& gm = game();
    gm.ini.open(save_file);
    std::string id = gm.ini.read_string("Usuario", "ID", "");
    gm.ini.close();
    return id;
}

void scr_save_coin_value() {
    auto& gm = game();
    gm.ini.open(save_file);
    gm.ini.write_real("save1", "valor", gm.g.valor);
    gm.ini.write_real("save1", "moned", gm.g.moned);
    gm.ini.close();
}

void scr_save_daily_bonus_day(double day_number) {
    auto& gm = game();
    gm.ini.open(save_file);
    gm.ini.write_real("save1", "daily_bonus_day", day_number);
    gm.ini.close();
}

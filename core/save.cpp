#include "core/save.h"

#include <cmath>
#include <string>

#include "core/game.h"
#include "core/save_keys.h"

namespace {

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The levels whose balance keys the game writes.
bool is_level(double n) { return std::isfinite(n) && n >= 1 && n <= 5 && n == std::floor(n); }

}  // namespace

void scr_save_saldo_into(engine::ini_access& f, const globals& g) {
    save_keys::write(f, save_keys::saldo(g.tipo_menu), g.saldo);
    save_keys::write(f, save_keys::tipo_menu, g.tipo_menu);
}

void scr_save_saldo(pinball_game& game) {
    game.ini.open(save_keys::savedata);
    scr_save_saldo_into(game.ini, game.g);
    game.ini.close();
}

double scr_read_saldo(const engine::ini_access& f, double def) {
    double level = save_keys::read(f, save_keys::tipo_menu);
    if (!is_level(level)) level = save_keys::tipo_menu.def;
    return f.read_real(save_keys::sec_save1, save_keys::saldo(level).key, def);
}

bool scr_save_file_usable(const engine::storage& st, std::string_view name) {
    const auto text = st.read_text(name);
    if (!text) return false;
    if (text->find('\0') != std::string::npos) return false;
    bool any = false;
    std::size_t pos = 0;
    while (pos <= text->size()) {
        std::size_t end = text->find('\n', pos);
        if (end == std::string::npos) end = text->size();
        const std::string_view line = trim(std::string_view(*text).substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        const bool section = line.front() == '[' && line.back() == ']';
        // Every file the game writes opens with a section; a key before any section, or a line
        // that is neither, means the text is not ours.
        if (!section && (!any || line.find('=') == std::string_view::npos)) return false;
        any = true;
    }
    return any;
}

bool scr_save_restore_from_backup(pinball_game& game) {
    auto& st = game.files;
    if (scr_save_file_usable(st, save_keys::savedata) || !st.exists(save_keys::backup)) return false;
    // Keep a broken file for a look later rather than throwing it away.
    const auto text = st.read_text(save_keys::savedata);
    if (text && !trim(*text).empty()) st.copy(save_keys::savedata, "savedata.bad");
    return st.copy(save_keys::backup, save_keys::savedata);
}

void scr_save_atomic_backup(pinball_game& game) {
    auto& st = game.files;
    // An unreadable save file must never replace a good backup.
    if (!scr_save_file_usable(st, save_keys::savedata)) return;
    st.copy(save_keys::savedata, save_keys::backup);
}

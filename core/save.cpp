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

namespace {
constexpr std::string_view broken_copy = "savedata.bad";
}  // namespace

double scr_read_saldo(const engine::ini_access& f, double def) {
    double level = save_keys::read(f, save_keys::tipo_menu);
    if (!is_level(level)) level = save_keys::tipo_menu.def;
    return f.read_real(save_keys::sec_save1, save_keys::saldo(level).key, def);
}

save_file_state scr_save_file_state(const engine::storage& st, std::string_view name) {
    save_file_state s;
    s.folder = st.is_folder(name);
    const auto text = st.read_text(name);
    if (!text) return s;
    s.present = true;
    s.blank = trim(*text).empty();
    engine::ini_parse_stats stats;
    engine::ini_document::parse(*text, &stats);
    // A stray byte or line is skipped; a file that is mostly not ours is not read as a save.
    s.readable = stats.lines > 0 && stats.bad * 2 < stats.lines;
    s.bad_lines = stats.bad;
    return s;
}

bool scr_save_file_usable(const engine::storage& st, std::string_view name) {
    const save_file_state s = scr_save_file_state(st, name);
    return s.present && !s.blank && s.readable;
}

save_restore scr_save_restore_from_backup(pinball_game& game) {
    auto& st = game.files;
    const save_file_state save = scr_save_file_state(st, save_keys::savedata);
    if (save.folder) return save_restore::save_is_folder;  // nothing can be written there; the backup stays
    const bool has_text = save.present && !save.blank;
    const auto keep_broken_copy = [&] {
        // Kept for a look later rather than thrown away.
        if (has_text) st.copy(save_keys::savedata, broken_copy);
    };
    // Readable data is never replaced by an older copy: a stray byte or line is skipped, and a
    // lost balance alone comes back from the backup's balance key at start-up.
    if (has_text && save.readable) {
        if (save.bad_lines == 0) return save_restore::kept;
        keep_broken_copy();
        return save_restore::kept_skipping_bad_lines;
    }
    const save_file_state bak = scr_save_file_state(st, save_keys::backup);
    if (!(bak.present && !bak.blank && bak.readable)) {
        keep_broken_copy();
        return has_text ? save_restore::read_as_far_as_it_goes : save_restore::kept;
    }
    keep_broken_copy();
    return st.copy(save_keys::backup, save_keys::savedata) ? save_restore::restored : save_restore::kept;
}

void scr_save_atomic_backup(pinball_game& game) {
    auto& st = game.files;
    // An unreadable save file must never replace a good backup.
    if (!scr_save_file_usable(st, save_keys::savedata)) return;
    st.copy(save_keys::savedata, save_keys::backup);
}

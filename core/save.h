#pragma once
// Save-file operations shared by every part of the game: the balance write, the backup copy
// and the restore of a lost save file. Keys and defaults are in core/save_keys.h.
#include <cstddef>
#include <string_view>

namespace engine {
class ini_access;
class storage;
}  // namespace engine
class pinball_game;
struct globals;

// THE balance write: opens savedata.ini, writes the whole balance under "saldo " + tipo_menu
// and the level itself under "tipo_menu" (so start-up knows which key holds the balance),
// closes. Every balance writer calls this.
void scr_save_saldo(pinball_game& game);
// The same two keys into a savedata.ini the caller already holds open, for writers that save
// other keys in the same opening (the caller closes).
void scr_save_saldo_into(engine::ini_access& f, const globals& g);

// The stored balance of an open save file: the key of the level named by "tipo_menu" (1 when
// absent or not a level), `def` when that key is missing.
double scr_read_saldo(const engine::ini_access& f, double def);

// Copies savedata.ini over savedata.bak when savedata.ini exists and is readable. The copy goes
// to a temporary file renamed over the backup, so a failed copy leaves the old backup in place.
void scr_save_atomic_backup(pinball_game& game);

// How a save file (or its backup) reads.
struct save_file_state {
    bool present = false;   // a file that could be read
    bool folder = false;    // a folder stands where the file should be
    bool blank = true;      // nothing but blanks (or missing)
    bool readable = false;  // most of its lines are sections or keys
    std::size_t bad_lines = 0;
};
save_file_state scr_save_file_state(const engine::storage& st, std::string_view name);

// A file that exists, is not empty and mostly reads as INI text.
bool scr_save_file_usable(const engine::storage& st, std::string_view name);

enum class save_restore {
    kept,                     // the save is fine, or missing with nothing to bring back
    kept_skipping_bad_lines,  // readable: kept, a copy as savedata.bad, its bad lines skipped
    restored,                 // copied back from the backup (a broken save kept as savedata.bad)
    read_as_far_as_it_goes,   // broken, and the backup is no better: read as far as it parses
    save_is_folder,           // a folder stands in its place: nothing is restored, the backup stays
};

// Keeps the newest readable data: a save whose lines mostly parse is kept (a lost balance alone
// comes from the backup's balance key at start-up); one that is missing, empty or mostly
// unreadable is replaced by the backup, but only by a readable one. The caller writes its own
// debug line.
save_restore scr_save_restore_from_backup(pinball_game& game);

#pragma once
// Save-file operations shared by every part of the game: the balance write, the backup copy
// and the restore of a lost save file. Keys and defaults are in core/save_keys.h.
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

// The stored balance of an open save file: the key of the level named by "tipo_menu"
// (1 when absent or not a level), `def` when that key is missing.
double scr_read_saldo(const engine::ini_access& f, double def);

// Copies savedata.ini over savedata.bak when savedata.ini exists and is readable. The copy goes
// to a temporary file renamed over the backup, so a failed copy leaves the old backup in place.
void scr_save_atomic_backup(pinball_game& game);

// A file that exists, is not empty and reads as INI text (section headers, key=value lines,
// comments and blank lines only, no NUL bytes).
bool scr_save_file_usable(const engine::storage& st, std::string_view name);

// When savedata.ini is missing, empty or unreadable and savedata.bak exists, copies the backup
// over it (an unreadable file is kept aside as savedata.bad first). True when it restored; the
// caller writes its own debug line.
bool scr_save_restore_from_backup(pinball_game& game);

#pragma once
// Debug lines: standard error and a log file in the storage folder, never the player.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one debug line as given ("SAVE >> ..."). The game builds its own prefixes.
void debug(std::string_view line);

// Where the lines go: the log file (opened on first use after set_log_file) and standard
// error (off when quiet). Tests can keep the lines in memory to read them back.
void set_log_file(const std::string& path);
void set_log_stderr(bool on);
void set_log_capture(bool on);
const std::vector<std::string>& captured_log();
void clear_captured_log();
// True when a captured line contains `needle`.
bool log_contains(std::string_view needle);

}  // namespace engine

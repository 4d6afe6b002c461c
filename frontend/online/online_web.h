#pragma once
// The online services' exchanges with the game's server: every address is the server setting
// plus one of the fixed paths under "/pinballs/", so no request goes anywhere else.
#include <cstdint>
#include <string>
#include <string_view>

class pinball_game;
namespace engine {
struct web_event;
}

namespace online {

inline constexpr std::string_view upload_path = "/pinballs/ini_online.php";

// The server setting (without trailing slashes) followed by `path`.
std::string server_address(const pinball_game& game, std::string_view path);
// GET of "/pinballs/" + name + ".ini"; `name` must already be a safe path segment.
std::int64_t download(pinball_game& game, std::string_view name);
// POST of the local file `local_file` to the upload script under the name `fname`.
std::int64_t upload(pinball_game& game, std::string_view fname, std::string_view local_file);
// A reply text means success when it begins with "OK".
bool reply_ok(std::string_view text);
// A download's reply replaces the local copy, unchanged.
void store_download(pinball_game& game, std::string_view local_file, std::string_view text);

// A download's event as every handler takes it: a done one (status 0, whatever the page)
// replaces `local_file`; each writes its progress word ("Carga exitosa", "Error de conexión",
// "Cargando").
enum class download_step { done, failed, loading };
download_step take_download(pinball_game& game, const engine::web_event& e, std::string_view local_file);

}  // namespace online

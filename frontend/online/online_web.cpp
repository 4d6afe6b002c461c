/*
 * Forms the addresses of the game's server, sends its GET and POST requests and sorts the events
 * of a download. The request ids returned by download and upload are what a caller keeps to
 * recognise its own events. take_download puts a finished reply on disk before it returns done, so
 * handlers read the local file and not the event.
 */
#include "frontend/online/online_web.h"

#include "core/game.h"
#include "engine/log.h"
#include "frontend/online/url_encode.h"

namespace online {

std::string server_address(const pinball_game& game, std::string_view path) {
    // The paths begin with a slash, so a setting ending in "//" still gives a single slash at the
    // join.
    std::string base = game.settings.server_url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(path);
}

std::int64_t download(pinball_game& game, std::string_view name) {
    return game.http_get(server_address(game, "/pinballs/" + std::string(name) + ".ini"));
}

std::int64_t upload(pinball_game& game, std::string_view fname, std::string_view local_file) {
    const auto lines = game.files.read_lines(local_file);
    const std::string text = lines ? ini_upload_text(*lines) : std::string();
    return game.http_post(server_address(game, upload_path), ini_upload_body(fname, text));
}

bool reply_ok(std::string_view text) { return text.substr(0, 2) == "OK"; }

void store_download(pinball_game& game, std::string_view local_file, std::string_view text) {
    game.files.remove(local_file);
    game.files.write_text(local_file, text);
}

download_step take_download(pinball_game& game, const engine::web_event& e, std::string_view local_file) {
    if (e.status == 0) {
        // Stored without a look at the content; a caller must test for its own keys before using
        // the file.
        store_download(game, local_file, e.result);
        engine::debug("Carga exitosa");
        return download_step::done;
    }
    if (e.status < 0) {
        engine::debug("Error de conexión");
        return download_step::failed;
    }
    engine::debug("Cargando");
    return download_step::loading;
}

}  // namespace online

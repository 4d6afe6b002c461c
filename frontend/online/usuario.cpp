#include "frontend/online/usuario.h"

#include <cmath>

#include "core/ads_loader.h"
#include "core/game.h"
#include "core/modal_input_apply.h"
#include "core/modals.h"
#include "core/save.h"
#include "core/save_keys.h"
#include "core/ui_saves.h"
#include "engine/log.h"
#include "engine/numtext.h"
#include "frontend/online/online_web.h"

ENGINE_REGISTER_OBJECT(usuario)

namespace sk = save_keys;

namespace {

constexpr std::string_view counter_file = "ID.ini";
constexpr double largest_id = 9007199254740992.0;  // 2^53: past it ids stop being exact

[[maybe_unused]] const bool hooked = [] {
    input_hooks().name_saved = [] {
        if (usuario* u = game().first<usuario>()) u->name_saved();
    };
    name_prompt_waiting() = [](pinball_game& gm) {
        for (usuario* u : gm.each<usuario>())
            if (u->_esperando_nombre) return true;
        return false;
    };
    return true;
}();

}  // namespace

void usuario::on_create() {
    auto& gm = game();
    visible = false;
    gm.g.user.clear();
    paso = 0;
    _esperando_nombre = false;
    if (!gm.files.exists(sk::savedata) && gm.files.exists(sk::backup) &&
        scr_save_restore_from_backup(gm) == save_restore::restored)
        engine::debug("USER >> Restaurado savedata desde backup");
    gm.ini.open(sk::savedata);
    gm.g.name = sk::read(gm.ini, sk::name);
    gm.ini.close();
    if (!gm.g.name->empty()) {
        gm.g.user = scr_load_user_id();
        if (gm.g.user.empty()) request_counter();
    } else {
        _esperando_nombre = true;
        alarm[0] = prompt_frames;
    }
}

void usuario::request_counter() {
    paso = 1;
    getid = static_cast<double>(online::download(game(), "ID"));
}

void usuario::name_saved() {
    if (!_esperando_nombre) return;  // a rename through the menu asks for nothing
    _esperando_nombre = false;
    game().g.user = scr_load_user_id();
    if (game().g.user.empty()) request_counter();
}

void usuario::on_alarm(int n) {
    if (n == 0) {
        // CANCELAR leaves the flag set; the prompt comes back with the next creation only.
        if (_esperando_nombre && !game().exists<obj_modal_input>())
            open_modal_input("Escribe un nombre", "Anonimo", "global.name", 16, 1, id);
    } else if (n == 1) {
        take_id();
    }
}

void usuario::on_web(const engine::web_event& e) {
    auto& gm = game();
    if (paso == 1 && static_cast<double>(e.id) == getid) {
        switch (online::take_download(gm, e, counter_file)) {
            case online::download_step::done: alarm[1] = 1; break;  // the id is taken next frame
            case online::download_step::failed: paso = 0; break;
            case online::download_step::loading: break;
        }
    } else if (paso == 2 && static_cast<double>(e.id) == putid && e.status != 1) {
        paso = 0;
        if (e.status == 0 && online::reply_ok(e.result)) {
            engine::debug("Guardado con exito");
            gm.ini.open(sk::savedata);
            sk::write(gm.ini, sk::id, gm.g.user);
            gm.ini.close();
        } else {
            engine::debug("Guardar y salir");  // the id stays for this run, unsaved
        }
    }
}

void usuario::take_id() {
    auto& gm = game();
    if (paso != 1) return;
    // A file without the counter (an error page in its place) or with a value that is no usable
    // id counts as a failed download: nothing is taken, so the shared counter is never rewritten
    // from a missing value.
    gm.ini.open(counter_file);
    const bool has = gm.ini.key_exists("ID", "IDS");
    const double v = gm.ini.read_real("ID", "IDS", NAN);
    if (!has || !std::isfinite(v) || v < 0 || v >= largest_id) {
        gm.ini.close();
        engine::debug("Error de conexión");
        paso = 0;
        return;
    }
    const double n = std::trunc(v);
    gm.g.user = engine::num_text(n);
    gm.ini.write_real("ID", "IDS", n + 1);
    gm.ini.close();
    putid = static_cast<double>(online::upload(gm, "ID", counter_file));
    paso = 2;
}

void usuario::fields(engine::field_visitor& v) {
    v.num("paso", paso);
    v.num("getid", getid);
    v.num("putid", putid);
    v.flag("_esperando_nombre", _esperando_nombre);
}

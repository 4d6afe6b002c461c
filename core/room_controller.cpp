#include "core/room_controller.h"

#include "core/ads_loader.h"
#include "core/game.h"
#include "core/hueco.h"

ENGINE_REGISTER_OBJECT(room_controller)

int level_menu_of(std::string_view room) {
    for (std::size_t i = 0; i < level_menu_rooms.size(); ++i)
        if (level_menu_rooms[i] == room) return static_cast<int>(i) + 1;
    return 0;
}

bool is_menu_room(std::string_view room) { return level_menu_of(room) > 0 || room == "Seleccion" || room == "Tienda"; }

bool room_controller::in_menu_room() const { return is_menu_room(game().room()); }

void room_controller::on_create() {
    auto& gm = game();
    auto& g = gm.g;
    if (!g.reward_pending) g.reward_pending = std::string();
    if (!g.banner_visible) g.banner_visible = false;
    for (int i = 1; i <= 14; ++i) g.fruta[i] = 0;
    g.game_final = 0;
    for (int i = 1; i <= 20; ++i) g.Numinic[i] = 0;
    // A table left during the extra-ball window would otherwise refuse every bet and turn the
    // first play into a round end.
    g.incierto = 0;
    g.bolas = 0;
    for (hueco* h : gm.each<hueco>()) h->reala = 0;
    alarm[5] = 2;
    // A retry that was armed in the room before died with it.
    scr_admob_rearm_retries(gm, *this);
}

void room_controller::on_step() {
    auto& gm = game();
    auto& g = gm.g;
    if (abriendo == 1) {
        if (g.master_audio < 1 && g.master_audiog == 1) g.master_audio += 0.02;
        if (alpha_feik > 0)
            alpha_feik -= 0.1;
        else
            abriendo = 2;
    }
    gm.audio.set_master_gain(g.master_audio);
    if (!g._app_open_block) g._app_open_block = 0;
    if (*g._app_open_block > 0) *g._app_open_block -= 1;
}

void room_controller::on_alarm(int n) {
    auto& gm = game();
    auto& g = gm.g;
    switch (n) {
        case 2:  // end of the lock-out
            g.game_final = 0;
            break;
        case 5:
            if (!in_menu_room() && g.banner_visible && *g.banner_visible) gm.ads().banner_hide();
            break;
        case 6: scr_admob_request_load(gm, "rewarded"); break;
        case 7: scr_admob_request_load(gm, "interstitial"); break;
        case 8: scr_admob_request_load(gm, "app_open"); break;
        default:
            break;
    }
}

void room_controller::on_draw_gui(engine::canvas& c) {
    // A plain rectangle, not a picture: a picture still waiting to be painted would leave the
    // first frame of a room, busy painting its tiles, without its black cover.
    c.rect(0, 0, 80 * 15, 92 * 30, engine::c_black, alpha_feik, false);
}

void room_controller::on_ad(const engine::ad_event& e) { scr_admob_handle_callback(game(), *this, e); }

void room_controller::on_system(const engine::system_event& e) {
    if (e.kind == engine::system_event::resume) scr_admob_handle_resume(game());
}

void room_controller::fields(engine::field_visitor& v) {
    v.num("alpha_feik", alpha_feik);
    v.num("abriendo", abriendo);
}

/*
 * Shows the shared score list over the menu and, at menu level 1, puts the player's balance into
 * it. paso drives the exchange: the download's reply is saved to a local file, an alarm merges it
 * one frame later, and a planned upload waits for its reply before the second one is sent. Drawing
 * reads only the global score and name arrays, so show() must fill them before it sets mostrar.
 * Requests read the file from disk, so the list has to be written there before each upload.
 */
#include "frontend/online/ranking.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/input_guard.h"
#include "core/modal_input_apply.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/numtext.h"
#include "frontend/levels.h"
#include "frontend/online/online_web.h"

ENGINE_REGISTER_OBJECT(obj_ranking)

namespace {
// Initialising this constant does the registration at program start; its value is not used.
[[maybe_unused]] const bool guards = [] {
    register_overlay(ranking_overlay, [](pinball_game& g) { return g.exists<obj_ranking>(); });
    return true;
}();
}  // namespace

namespace {

constexpr std::string_view local_file = "Ranking.ini";
constexpr std::string_view copy_file = "2.ini";
constexpr const char* section = "Ranking";

std::string key(int i, const char* suffix = "") { return std::to_string(i) + suffix; }

// The same text form in which usuario makes an id (truncated, then num_text), so ids read as
// numbers compare equal to the saved text.
std::string id_text(double id) { return engine::num_text(std::trunc(id)); }

void write_globals(pinball_game& gm, const ranking_list& list) {
    for (int i = 0; i < ranking_places; ++i) {
        gm.g.ranking[i] = list[i].score;
        gm.g.rankname[i] = list[i].name;
    }
}

}  // namespace

ranking_list ranking_read(const engine::ini_document& d) {
    ranking_list list;
    for (int i = 0; i < ranking_places; ++i) {
        ranking_entry& e = list[i];
        e.score = d.read_real(section, key(i), 0);
        // Besides looking wrong, a NaN would break the strict ordering that std::stable_sort
        // requires.
        if (!std::isfinite(e.score)) e.score = 0;
        e.name = clean_player_name(d.read_string(section, key(i, "name"), "NONE"));
        e.id = d.read_real(section, key(i, "id"), -1);
        if (!std::isfinite(e.id)) e.id = -1;
    }
    // The merge below walks the list as ordered; an unordered one would make it repeat the
    // player and drop others.
    std::stable_sort(list.begin(), list.end(),
                     [](const ranking_entry& a, const ranking_entry& b) { return a.score > b.score; });
    return list;
}

void ranking_write(engine::ini_document& d, const ranking_list& list) {
    for (int i = 0; i < ranking_places; ++i) {
        d.write_real(section, key(i), list[i].score);
        d.write_string(section, key(i, "name"), list[i].name);
        d.write_real(section, key(i, "id"), list[i].id);
    }
}

bool ranking_merge(ranking_list& list, double s, const std::string& name, const std::string& user) {
    // Without an id the player would enter anew at every opening, pushing real players out.
    if (user.empty()) return false;
    const ranking_list read = list;  // every comparison is made against the list as read
    const ranking_entry me{s, clean_player_name(name), engine::text_num(user)};
    // Searching from the bottom up and overwriting p leaves the smallest matching index.
    int p = -1;
    for (int i = ranking_places - 1; i >= 0; --i)
        if (id_text(read[i].id) == user) p = i;  // the best-placed match wins
    if (p >= 0 && s >= read[p].score) {
        // Each lower-scored entry above moves down one place and the player takes its seat. With
        // 50 40 30 20, the player last and s = 45, the steps give 50 40 45 30, then 50 45 40 30.
        // An equal score stops the climb, and an unchanged score only refreshes the name.
        list[p] = me;
        for (int i = p - 1; i >= 0; --i)
            if (s > read[i].score) {
                list[i + 1] = read[i];
                list[i] = me;
            }
    } else if (p >= 0) {
        // The mirror case: with the player first in 50 40 30 and s = 35, the 40 moves up and the
        // result is 40 35 30.
        list[p] = me;
        for (int i = p + 1; i < ranking_places; ++i)
            if (s < read[i].score) {
                list[i - 1] = read[i];
                list[i] = me;
            }
    } else {
        // A new player climbs from the last place by the same shifting. When no entry is lower the
        // list stays as it was, yet the function still returns true.
        for (int i = ranking_places - 1; i >= 0; --i)
            if (s > read[i].score) {
                if (i + 1 < ranking_places) list[i + 1] = read[i];  // place 100 leaves the list
                list[i] = me;
            }
    }
    return true;
}

// Finds the first tier whose upper bound 10^(9 * level) holds v, then divides by the bound of the
// tier below. 5e12 is over 1e9 but within 1e18, so it is level 2 and shows 5e12 / 1e9 = 5000.
// Exactly 1e9 still belongs to level 1. At level 35 the bound overflows to infinity, so every
// finite value finds a tier.
std::string ranking_score_text(double v) {
    if (!std::isfinite(v)) v = 0;
    int level = 35;
    for (int l = 1; l <= 35; ++l)
        if (v <= std::pow(10.0, 9.0 * l)) {
            level = l;
            break;
        }
    // Halves round away from zero.
    const double shown = std::round(v / std::pow(10.0, 9.0 * (level - 1)));
    return engine::num_text(shown) + " LVL " + std::to_string(level);
}

obj_ranking& open_ranking(pinball_game& game) {
    if (obj_ranking* r = game.first<obj_ranking>()) return *r;
    return game.create<obj_ranking>(0, 0, obj_ranking::depth_shown);
}

bool ranking_shown(pinball_game& game) { return game.exists<obj_ranking>(); }

void obj_ranking::on_create() {
    auto& gm = game();
    persistent = true;
    for (obj_ranking* other : gm.each<obj_ranking>())
        if (other != this) {
            destroy();  // at most one overlay
            return;
        }
    // The balance is taken once, here; changes made while the download runs do not reach the list.
    rank = gm.g.saldo;
    ids.fill(-1);
    paso = 1;
    getid = static_cast<double>(online::download(gm, "Ranking1"));
}

void obj_ranking::on_destroy() {
    for (niveles* chart : game().each<niveles>()) chart->destroy();
}

void obj_ranking::on_web(const engine::web_event& e) {
    auto& gm = game();
    // Both the step and the request id must match, so replies to other objects' requests pass by.
    // paso stays 1 after a finished download because on_alarm tests it before merging.
    if (paso == 1 && static_cast<double>(e.id) == getid) {
        switch (online::take_download(gm, e, local_file)) {
            case online::download_step::done: alarm[0] = 1; break;  // merged next frame
            case online::download_step::failed:
                paso = 0;
                mensaje = "Error al Cargar";
                break;
            case online::download_step::loading: mensaje = "Cargando..."; break;
        }
    } else if (paso == 2 && static_cast<double>(e.id) == putid) {
        // A reply without any text leaves the overlay waiting; a failed request does not.
        if (e.status == 1 || (e.status == 0 && e.result.empty())) return;
        paso = 0;
        if (e.status == 0 && online::reply_ok(e.result)) {
            engine::debug("Guardado con exito");
            const auto text = gm.files.read_text(local_file);
            // merge() wrote this file from a list that had been through ranking_read, so the
            // values are not checked again.
            const auto d = engine::ini_document::parse(text.value_or(""));
            for (int i = 0; i < ranking_places; ++i) {
                gm.g.ranking[i] = d.read_real(section, key(i), 0);
                gm.g.rankname[i] = d.read_string(section, key(i, "name"), "Anonimo");
            }
            gm.files.copy(local_file, copy_file);
            // The file the download reads; its reply is not awaited.
            online::upload(gm, "Ranking" + engine::num_text(gm.g.tipo_menu), local_file);
        } else {
            engine::debug("Guardar y salir");
        }
    }
}

void obj_ranking::on_alarm(int n) {
    if (n == 0 && paso == 1) merge();
}

void obj_ranking::merge() {
    auto& gm = game();
    auto d = engine::ini_document::parse(gm.files.read_text(local_file).value_or(""));
    if (!d.key_exists(section, "1")) {
        // An empty list or an error page: shown as an empty list, never uploaded.
        ranking_list empty;
        engine::ini_document fresh;
        ranking_write(fresh, empty);
        gm.files.write_text(local_file, fresh.serialize());
        ids.fill(-1);
        paso = 0;
        show(empty);
        return;
    }
    ranking_list list = ranking_read(d);
    // Filled before the merge, so ids keeps the places as downloaded, without the player's move.
    for (int i = 0; i < ranking_places; ++i) ids[i] = list[i].id;
    // The level test comes first: at other levels ranking_merge is not run and the list is shown
    // as downloaded.
    const bool planned =
        gm.g.tipo_menu == 1 && ranking_merge(list, rank, gm.g.name.value_or(""), gm.g.user);
    if (planned) {
        position = 1;
        ranking_write(d, list);
        // Must precede the upload, which reads the file back from disk.
        gm.files.write_text(local_file, d.serialize());
        gm.files.copy(local_file, copy_file);
        putid = static_cast<double>(online::upload(gm, "Ranking", local_file));
        paso = 2;
    } else {
        paso = 0;
    }
    show(list);
}

void obj_ranking::show(const ranking_list& list) {
    write_globals(game(), list);
    mostrar = true;
}

void obj_ranking::on_global_pressed() {
    press_y = game().input.ptr.room_y;
    finger_y = press_y;
}

// Moving the finger down moves the list up; the offset may pass its bounds by one frame's step.
void obj_ranking::on_global_held() {
    // finger_y closes a fifth of its gap to the finger each frame, and scroll moves by a fifth of
    // what is left. A gap of 100 moves finger_y by 20 and scroll by 80 / 5 = 16, then 12.8 and so
    // on, about 80 in all.
    const double y = game().input.ptr.room_y;
    if (y > finger_y) {
        finger_y += (y - finger_y) / 5;
        if (scroll < scroll_max) scroll += (y - finger_y) / 5;
    } else if (y < finger_y) {
        finger_y -= (finger_y - y) / 5;
        if (scroll > 0) scroll -= (finger_y - y) / 5;
    }
}

// More than 10 units between press and release is a drag. press_y starts at 0, so the release of
// the touch that opened the overlay, whose press it never saw, cannot close it.
void obj_ranking::on_global_released() {
    const double y = game().input.ptr.room_y;
    if (y > close_band && std::abs(y - press_y) <= 10) destroy();
}

void obj_ranking::on_draw_gui(engine::canvas& c) {
    auto& gm = game();
    if (alpha_bg < 0.85) alpha_bg += 0.05;
    const double a = alpha_bg;
    c.rect(0, 0, 1200, 2732, engine::c_black, a, false);
    // Restored at both exits, the early return included, so the font and alignment do not leak
    // into later drawing.
    const auto keep = c.state;
    c.state.font = "digits";
    c.state.v = engine::valign::middle;
    const auto fitted = [&](double x, double y, const std::string& t, int color) {
        const double w = c.text_width(t);
        // Text is shrunk to 550 units: a width of 1100 gets scale 0.5. Names run right from 50 and
        // scores left from 1150, so each stops at 600 and they never overlap. Zero width would
        // divide by zero.
        const double s = w > 0 ? std::min(0.9, 550 / w) : 0.9;
        c.text(x, y, t, s, s, 0, color, a);
    };
    const int gold = engine::make_color_rgb(230, 180, 60);
    // The heading (the message until the list is shown) on a plate of its own over the menu.
    c.state.h = engine::halign::center;
    c.round_rect(150, 140 - scroll, 1050, 260 - scroll, 30, engine::make_color_rgb(60, 10, 30), a, false);
    c.round_rect(150, 140 - scroll, 1050, 260 - scroll, 30, gold, a, true);
    if (!mostrar) {
        c.text(600, 200 - scroll, mensaje, 0.9, 0.9, 0, engine::c_white, a);
        c.state = keep;
        return;
    }
    c.text(600, 200 - scroll, "Top 100 Global", 1.2, 1.2, 0, engine::c_yellow, a);
    for (int i = 0; i < 100; ++i) {
        // At scroll 8000 the hundredth row lies at 300 + 9900 - 8000 = 2200, still on the screen;
        // rows wholly outside it are skipped.
        const double y = 300 + 100.0 * i - scroll;
        if (y < -60 || y > 2792) continue;
        // Alternate bands and the podium's medal colours, so a row reads across the screen.
        const int band = i < 3 ? (i == 0 ? gold : i == 1 ? engine::c_silver : engine::make_color_rgb(205, 127, 50))
                               : (i % 2 ? engine::make_color_rgb(40, 20, 70) : engine::make_color_rgb(25, 12, 45));
        c.round_rect(30, y - 44, 1170, y + 44, 18, band, a * (i < 3 ? 0.45 : 1), false);
        c.state.h = engine::halign::left;
        fitted(50, y, std::to_string(i + 1) + ". " + gm.g.rankname[i] + ":", engine::c_yellow);
        c.state.h = engine::halign::right;
        fitted(1150, y, ranking_score_text(gm.g.ranking[i]), engine::c_white);
    }
    c.state = keep;
}

void obj_ranking::fields(engine::field_visitor& v) {
    v.num("rank", rank);
    v.num("position", position);
    v.num("paso", paso);
    v.num("getid", getid);
    v.num("putid", putid);
    v.text("mensaje", mensaje);
    v.flag("mostrar", mostrar);
    v.num("scroll", scroll);
    v.num("press_y", press_y);
    v.num("finger_y", finger_y);
    v.num("alpha_bg", alpha_bg);
}

/*
 * Sends room changes through a loading room that swaps texture groups before the target is
 * entered. goto_room_safe stores the target in the shared globals. The controller's on_create
 * checks that target, unloads the groups it does not need and requests the others; on_step polls
 * them until they are in or the time runs out, then sets the alarm whose handler enters the
 * target. The loading list and its counters live in the globals too, so they must be reset before
 * the first request of each visit.
 */
#include "core/loading.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game.h"
#include "core/lever.h"  // is_menu_room: Menu, Seleccion and Tienda need TG_Menu
#include "core/startup.h"
#include "resources/texture_groups.h"

namespace {

constexpr std::string_view loading_room = "rm_Loading";
constexpr std::array<const char*, 3> table_groups = {tg::mesas, tg::tableros, tg::fx};

// The fallback is static because a reference to it is handed out and must outlive the call.
const std::string& target_of(pinball_game& game) {
    static const std::string menu = "Menu";
    return game.g._tg_target_room ? *game.g._tg_target_room : menu;
}

bool room_known(std::string_view room) {
    return engine::find_room(room) != nullptr || engine::find_room_code(room) != nullptr;
}

}  // namespace

void goto_room_safe(pinball_game& game, std::string_view room) {
    // Checked before the target is written, so a refused request leaves both the earlier target
    // and the current room alone.
    if (room == loading_room || !room_known(room)) {
        engine::debug("LOADING >> goto_room_safe rechazado: " + std::string(room));
        return;
    }
    game.g._tg_target_room = std::string(room);
    game.goto_room(loading_room);
}

// ---- texture manager

void texture_manager_reset_progress(pinball_game& game) {
    auto& g = game.g;
    g._tg_loading_list.clear();
    g._tg_progress = 0;
    g._tg_total_groups = 0;
    g._tg_loaded_groups = 0;
}

void texture_manager_init(pinball_game& game) {
    texture_manager_reset_progress(game);
    game.g._tg_target_room = "-1";
}

void texture_request_load(pinball_game& game, std::string_view group) {
    auto& g = game.g;
    const int status = game.tg_status(group);
    // A group already at status 3 adds nothing to the total, which is how on_create can end up
    // with a total of 0.
    if (status == 3) return;
    // A second entry for a waiting group would make it count twice in the progress.
    if (std::find(g._tg_loading_list.begin(), g._tg_loading_list.end(), group) != g._tg_loading_list.end()) return;
    game.tg_prefetch(group);
    g._tg_loading_list.emplace_back(group);
    g._tg_total_groups += 1;
    engine::debug("TEXTURE >> Requesting load: " + std::string(group) + " (status=" + std::to_string(status) + ")");
}

void texture_request_unload(pinball_game& game, std::string_view group) {
    game.tg_unload(group);
    engine::debug("TEXTURE >> Unloaded: " + std::string(group));
}

// Takes the groups at status 3 off the list and counts them, while the total stays put: with 3
// requested and 2 in, the progress is 2 / 3 and one name is left. The divisor of at least 1 gives
// 0 when nothing was requested.
void texture_manager_poll(pinball_game& game) {
    auto& g = game.g;
    std::vector<std::string> waiting;
    for (const auto& group : g._tg_loading_list) {
        if (game.tg_status(group) == 3) {
            g._tg_loaded_groups += 1;
            engine::debug("TEXTURE >> Fetched: " + group + " (" + engine::num_text(g._tg_loaded_groups) + "/" +
                          engine::num_text(g._tg_total_groups) + ")");
        } else {
            waiting.push_back(group);
        }
    }
    g._tg_loading_list = std::move(waiting);
    g._tg_progress = g._tg_loaded_groups / std::max(g._tg_total_groups, 1.0);
}

// False when nothing was requested; on_create handles that case through _no_groups.
bool texture_manager_all_ready(pinball_game& game) {
    return game.g._tg_loading_list.empty() && game.g._tg_total_groups > 0;
}

// ---- loading controller

ENGINE_REGISTER_OBJECT(obj_loading_controller)

void obj_loading_controller::on_create() {
    auto& game = ::game();
    auto& g = game.g;
    if (!g.started()) global_valores(game);
    texture_manager_reset_progress(game);
    // "-1" is what texture_manager_init leaves, so it becomes the menu here without the debug line
    // for a bad target.
    if (*g._tg_target_room == "-1") g._tg_target_room = "Menu";
    // A target that would bring us back here, or that no room answers to, leads to the menu.
    if (*g._tg_target_room == loading_room || !room_known(*g._tg_target_room)) {
        engine::debug("LOADING >> Target no valido: " + *g._tg_target_room + ", usando Menu");
        g._tg_target_room = "Menu";
    }

    _progress_display = 0;
    _min_display_time = 30;
    _timer = 0;
    _ready = false;
    _no_groups = false;

    const std::string& room = target_of(game);
    const bool need_menu = is_menu_room(room);
    const bool need_gameplay = !need_menu && room != loading_room;
    engine::debug("LOADING >> Target: " + room + " need_menu=" + engine::bool_text(need_menu) +
                  " need_gameplay=" + engine::bool_text(need_gameplay));

    if (need_menu) {
        for (const char* group : table_groups) texture_request_unload(game, group);
        texture_request_load(game, tg::menu);
    } else if (need_gameplay) {
        texture_request_unload(game, tg::menu);
        for (const char* group : table_groups) texture_request_load(game, group);
    }

    // With nothing to wait for, on_step returns at once and this alarm alone leads to the target.
    if (g._tg_total_groups == 0) {
        _no_groups = true;
        _progress_display = 1;
        alarm[0] = 5;
    }
    engine::debug("LOADING >> Groups to load: " + engine::num_text(g._tg_total_groups));
}

void obj_loading_controller::on_step() {
    if (_no_groups) return;
    auto& game = ::game();
    _timer += 1;
    texture_manager_poll(game);
    // Covers a tenth of the remaining gap per step: towards 1 the bar goes 0.1, 0.19, 0.271.
    _progress_display += (game.g._tg_progress - _progress_display) * 0.1;
    const bool timed_out = _timer >= timeout_frames;
    const bool ready = texture_manager_all_ready(game) || timed_out;
    // Groups that are in by step 10 still wait for step 30. _ready lets this run once; otherwise
    // each step would set the alarm back to 15 and the room change would never come.
    if (ready && _timer >= _min_display_time && !_ready) {
        _ready = true;
        _progress_display = 1;
        alarm[0] = 15;
        engine::debug(std::string("LOADING >> Ready (timeout=") + engine::bool_text(timed_out) +
                      " timer=" + engine::num_text(_timer) + "), transitioning in 15 frames");
    }
}

void obj_loading_controller::on_alarm(int n) {
    if (n != 0) return;
    auto& game = ::game();
    const std::string room = target_of(game);
    engine::debug("LOADING >> Complete, going to " + room);
    game.goto_room(room);
}

void obj_loading_controller::fields(engine::field_visitor& v) {
    v.num("_progress_display", _progress_display);
    v.num("_min_display_time", _min_display_time);
    v.num("_timer", _timer);
    v.flag("_ready", _ready);
    v.flag("_no_groups", _no_groups);
}

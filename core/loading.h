#pragma once
// Room changes through the loading room, the texture manager and the loading controller.
#include <string>
#include <string_view>

#include "engine/instance.h"

class pinball_game;

// Stores the target and enters rm_Loading. rm_Loading itself and rooms that do not exist are
// refused with a debug line (the loading room would otherwise enter itself for ever).
void goto_room_safe(pinball_game& game, std::string_view room);

// Texture manager.
void texture_manager_init(pinball_game& game);            // empty list, target -1, counters 0
void texture_manager_reset_progress(pinball_game& game);  // the same, target kept
void texture_request_load(pinball_game& game, std::string_view group);
void texture_request_unload(pinball_game& game, std::string_view group);
void texture_manager_poll(pinball_game& game);
bool texture_manager_all_ready(pinball_game& game);

// The loading room's controller: unloads what the target does not need, requests what it does,
// shows the progress bar and enters the target.
class obj_loading_controller : public engine::instance {
    ENGINE_OBJECT(obj_loading_controller)
public:
    double _progress_display = 0;
    double _min_display_time = 30;
    double _timer = 0;
    bool _ready = false;
    bool _no_groups = false;

    static constexpr double timeout_frames = 180;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

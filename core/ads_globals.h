#pragma once
// Globals of the advert loader and video rewards.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct ads_globals {
    std::optional<std::string> reward_pending;  // reward kind waiting for its video
    std::optional<bool> banner_visible;         // the banner has been created
    std::optional<double> _app_open_block;      // frames left in which no app-open advert shows

    void visit(engine::field_visitor& v) {
        v.opt_text("reward_pending", reward_pending);
        v.opt_flag("banner_visible", banner_visible);
        v.opt_num("_app_open_block", _app_open_block);
    }
};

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

    // Loader state per advert kind, created by scr_admob_loader_init when missing.
    std::optional<bool> _interstitial_loading, _interstitial_loaded;
    std::optional<double> _interstitial_fail_count;
    std::optional<bool> _rewarded_loading, _rewarded_loaded;
    std::optional<double> _rewarded_fail_count;
    std::optional<bool> _app_open_loading, _app_open_loaded;

    void visit(engine::field_visitor& v) {
        v.opt_text("reward_pending", reward_pending);
        v.opt_flag("banner_visible", banner_visible);
        v.opt_num("_app_open_block", _app_open_block);
        v.opt_flag("_interstitial_loading", _interstitial_loading);
        v.opt_flag("_interstitial_loaded", _interstitial_loaded);
        v.opt_num("_interstitial_fail_count", _interstitial_fail_count);
        v.opt_flag("_rewarded_loading", _rewarded_loading);
        v.opt_flag("_rewarded_loaded", _rewarded_loaded);
        v.opt_num("_rewarded_fail_count", _rewarded_fail_count);
        v.opt_flag("_app_open_loading", _app_open_loading);
        v.opt_flag("_app_open_loaded", _app_open_loaded);
    }
};

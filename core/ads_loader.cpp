#include "core/ads_loader.h"

#include "core/game.h"

void scr_admob_loader_init(pinball_game& game) {
    auto& g = game.g;
    if (!g._interstitial_loading) g._interstitial_loading = false;
    if (!g._interstitial_loaded) g._interstitial_loaded = false;
    if (!g._interstitial_fail_count) g._interstitial_fail_count = 0.0;
    if (!g._rewarded_loading) g._rewarded_loading = false;
    if (!g._rewarded_loaded) g._rewarded_loaded = false;
    if (!g._rewarded_fail_count) g._rewarded_fail_count = 0.0;
    if (!g._app_open_loading) g._app_open_loading = false;
    if (!g._app_open_loaded) g._app_open_loaded = false;
}

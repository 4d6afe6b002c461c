#pragma once
// Globals of the advert loader and video rewards.
#include <array>
#include <optional>
#include <string>

#include "core/global_list.h"

#define ADS_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                          \
    OPT_TEXT(reward_pending)  /* reward kind waiting for its video */                              \
    OPT_FLAG(banner_visible)  /* the banner has been created */                                    \
    OPT_NUM(_app_open_block)  /* frames left in which no app-open advert shows */                  \
    /* Loader state per advert kind, created by scr_admob_loader_init when missing. */             \
    OPT_FLAG(_interstitial_loading) OPT_FLAG(_interstitial_loaded) OPT_NUM(_interstitial_fail_count) \
    OPT_FLAG(_rewarded_loading) OPT_FLAG(_rewarded_loaded) OPT_NUM(_rewarded_fail_count)           \
    OPT_FLAG(_app_open_loading) OPT_FLAG(_app_open_loaded)

struct ads_globals {
    GLOBALS_DECLARE(ADS_GLOBALS)
    void visit(engine::field_visitor& v) { GLOBALS_VISIT(ADS_GLOBALS) }
};


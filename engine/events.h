#pragma once
// Asynchronous events delivered between frames: advert callbacks and system events.
// (Web replies are web_event in web.h.)
#include <string>

namespace engine {

enum class ad_callback {
    initialized,
    interstitial_loaded,
    interstitial_failed,
    interstitial_dismissed,
    rewarded_loaded,
    rewarded_failed,
    rewarded_dismissed,
    reward_earned,
    app_open_loaded,
    app_open_failed,
    app_open_dismissed,
};
// Short text for debug lines ("interstitial_loaded", ...).
const char* ad_callback_name(ad_callback c);

struct ad_event {
    ad_callback kind = ad_callback::initialized;
};

struct system_event {
    enum kind_t { resume, other } kind = resume;
    std::string name;  // for "other": what the platform reported
};

}  // namespace engine

/*
 * Turns an advert callback value into constant text for debug lines, one case for each enumerator
 * and a fallback after the switch.
 */
#include "engine/events.h"

namespace engine {

const char* ad_callback_name(ad_callback c) {
    switch (c) {
    case ad_callback::initialized: return "initialized";
    case ad_callback::interstitial_loaded: return "interstitial_loaded";
    case ad_callback::interstitial_failed: return "interstitial_failed";
    case ad_callback::interstitial_dismissed: return "interstitial_dismissed";
    case ad_callback::rewarded_loaded: return "rewarded_loaded";
    case ad_callback::rewarded_failed: return "rewarded_failed";
    case ad_callback::rewarded_dismissed: return "rewarded_dismissed";
    case ad_callback::reward_earned: return "reward_earned";
    case ad_callback::app_open_loaded: return "app_open_loaded";
    case ad_callback::app_open_failed: return "app_open_failed";
    case ad_callback::app_open_dismissed: return "app_open_dismissed";
    }
    // Reached only by a value that matches no enumerator, such as an integer cast to the enum, so
    // the caller gets a printable string rather than null.
    return "unknown";
}

}  // namespace engine

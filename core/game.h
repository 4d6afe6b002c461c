#pragma once
// The game: the engine runtime plus every global and the game's settings.
#include <cassert>
#include <string>

#include "core/globals.h"
#include "engine/engine.h"

// Addresses and advert units are settings, not constants in the rules.
struct game_settings {
    std::string server_url = "https://pinballcasino.example.com";  // the maker's web server
    std::string store_url = "https://play.example.com/store/apps/details?id=com.pinballcasino";
    std::string review_url = "https://play.example.com/store/apps/details?id=com.pinballcasino&review=1";
    std::string social_url_1 = "https://social.example.com/pinballcasino";
    std::string social_url_2 = "https://video.example.com/@pinballcasino";
    std::string group_url = "https://chat.example.com/pinballcasino";
    std::string ad_unit_banner = "sim-banner";
    std::string ad_unit_interstitial = "sim-interstitial";
    std::string ad_unit_rewarded = "sim-rewarded";
    std::string ad_unit_app_open = "sim-app-open";
    std::string version = "V: 25.0.15";
};

class pinball_game : public engine::runtime {
public:
    explicit pinball_game(engine::runtime_options opt = {}, game_settings s = {});
    ~pinball_game() override;
    globals g;
    game_settings settings;

private:
    friend pinball_game& game();
    static pinball_game* current_;
};

// The running game (asserts that one exists). Asked everywhere, many times a frame: inline.
inline pinball_game& game() {
    assert(pinball_game::current_ != nullptr);
    return *pinball_game::current_;
}

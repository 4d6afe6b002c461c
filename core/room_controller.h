#pragma once
// The controller of a room: it clears the round counters when the room starts, fades the screen
// in, raises and applies the master volume, counts down the app-open advert block, hides the
// banner outside the menu rooms, ends the lock-out after a round (alarm 2) and receives the
// advert callbacks and the app's resume, which it hands to the advert loader (core/ads_loader.h);
// its alarms 6, 7 and 8 retry failed loads. The spring lever of the ball tables is one (it adds
// the plunger); rooms without a ball, such as the fruit boards, place a bare one.
#include <array>
#include <string_view>

#include "engine/engine.h"

class room_controller : public engine::instance {
    ENGINE_OBJECT(room_controller)
public:
    double alpha_feik = 1;  // the fade-in overlay
    double abriendo = 1;    // 1 fading in, 2 done

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas&) override {}
    void on_draw_gui(engine::canvas& c) override;
    bool handles_ads() const override { return true; }
    void on_ad(const engine::ad_event& e) override;
    bool handles_system() const override { return true; }
    void on_system(const engine::system_event& e) override;
    void fields(engine::field_visitor& v) override;

protected:
    bool in_menu_room() const;
};

// The five menus of the player levels, level 1 first (the main menu) to level 5.
inline constexpr std::array<std::string_view, 5> level_menu_rooms = {"Menu", "Menu_Pro", "Menu_Master",
                                                                     "Menu_Desquiciado", "Menu_Dioses"};
// The player level whose menu `room` is, 1..5; 0 for any other room.
int level_menu_of(std::string_view room);
// Menu rooms, where the lever is a toy and not a room controller for a table: the level menus,
// Seleccion and Tienda.
bool is_menu_room(std::string_view room);

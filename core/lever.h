#pragma once
// The spring lever at the foot of the launch lane, which is also the controller of the room
// that holds it: it clears the round counters when the room starts, fades the screen in,
// raises and applies the master volume, opens the first-play tutorial, runs the extra-ball
// countdown (alarm 1) and the end of the lock-out after a round (alarm 2). As a plunger it
// turns a downward drag anywhere (up to 255 px) into a pull and launches the ball in the lane.
// It also receives the advert callbacks and the app's resume, which it hands to the advert
// loader (core/ads_loader.h); its alarms 6, 7 and 8 retry failed loads.
#include <array>
#include <string_view>

#include "engine/engine.h"

class palanca : public engine::instance {
    ENGINE_OBJECT(palanca)
public:
    static constexpr double spring_height = 255;  // px, scaled by the vertical scale
    static constexpr double full_force = 105;
    static constexpr double launch_factor = 1.2;

    double frt = 0;         // pull 0..1
    double fuerza = 0;      // 105 x frt
    double fuerzaball = 0;  // what a resting ball takes: -fuerza for 3 frames after a release
    double click = 0;       // a pull is in progress
    double _pull_start_y = 0;
    double alpha_feik = 1;  // the fade-in overlay
    double abriendo = 1;    // 1 fading in, 2 done

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    void on_draw_gui(engine::canvas& c) override;
    // Menu rooms only.
    void on_pressed() override;
    void on_global_held() override;
    void on_global_released() override;
    bool handles_ads() const override { return true; }
    void on_ad(const engine::ad_event& e) override;
    bool handles_system() const override { return true; }
    void on_system(const engine::system_event& e) override;
    void fields(engine::field_visitor& v) override;

    // The rest position is where the room placed the lever.
    double rest_y() const { return ystart; }

private:
    void touch_input();
    void release();
    void launch();
    bool tutorial_locks() const;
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

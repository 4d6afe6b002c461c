#pragma once
// The five player levels, each with a menu of its own (Menu, Menu_Pro, Menu_Master,
// Menu_Desquiciado, Menu_Dioses). A balance above 10^17 in the menu of the player's level resets
// the balance to 10,000, shows the Top-100, congratulates the player and moves them on to the next
// menu. The level controller `deco_06` stands in every level menu and runs that check and the
// moves between the level menus (straight, without the loading room); it is also the store-review
// button with its one-time gift. The levels chart `niveles` opens beside the ranking.
#include <optional>
#include <string_view>

#include "frontend/menu_buttons.h"

class pinball_game;

struct level_step {
    int level;                   // the level whose menu this row is
    std::string_view room;       // that menu
    std::string_view next;       // the next level's menu
    std::string_view title;      // the congratulation's title
    std::string_view before, after;  // its text: before + name + after
};
// The row of a level menu that leads on (levels 1 to 4); nullopt for Menu_Dioses and any other
// room.
std::optional<level_step> level_step_of(std::string_view room);
// The balance past which a level is won: 10^17 as a double (99,999,999,999,999,999 reads as it).
inline constexpr double level_up_balance = 99999999999999999.0;
inline constexpr double level_start_balance = 10000;
inline constexpr double review_gift = 10000000;

// As a menu button it is the store-review button (act on release, inert under the guard and the
// ranking, press feedback).
class deco_06 : public menu_button {
    ENGINE_OBJECT(deco_06)
public:
    static constexpr int check_every = 60;   // frames between two level checks
    static constexpr int notice_after = 30;  // from the balance reset to the congratulation
    static constexpr int gift_after = 60;    // from the review tap to the gift

    void on_create() override;
    void on_alarm(int n) override;

private:
    void act() override;
    void level_check();
    void level_up_step();
    void review_gift_now();
};

class niveles : public engine::instance {
    ENGINE_OBJECT(niveles)
public:
    static constexpr double chart_depth = -9500;  // over the ranking, under the dialogs
    double alpha_1 = 0.01;     // the chart's shown opacity
    double alpha_target = 0.01;

    void on_create() override;
    void on_step() override;
    void on_released() override;
    void on_global_released() override;
    void on_draw(engine::canvas&) override {}
    void on_draw_gui(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    bool opened() const { return alpha_target != 0.01; }
};

#pragma once
// The daily-bonus panel of the main menu: once per calendar day 200 coins at once, or 500 for a
// video; after a round it offers 1,000 for a video by itself, one second after it was made. It
// belongs to the room that holds it, so every entry into the menu brings a fresh panel that reads
// the saved day again. It acts only while a level menu is shown; at the end of every frame it records
// whether the pointer is down for the machine selector.
#include "engine/engine.h"

class pinball_game;

class obj_daily_bonus : public engine::instance {
    ENGINE_OBJECT(obj_daily_bonus)
public:
    static constexpr double panel_depth = -100;
    // The panel's rectangle on the screen layer: centred at half the layer's width and y 345.
    static constexpr double panel_y = 345, panel_w = 350, panel_h = 65;

    bool disponible = false;  // today's bonus is still unclaimed
    double contador = 0;      // steps since creation
    double opacidad = 0;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw_gui(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    // Today as year * 10000 + month * 100 + day.
    static double today();
    // A press at this screen-layer point lies strictly inside the panel.
    static bool inside(double gx, double gy);
    // For a room's entry code: a fresh panel for this visit, unless the room already holds one
    // (placed in its data). Any menu room that wants the panel calls this or places it.
    static obj_daily_bonus& enter_room(pinball_game& game);

private:
    void automatic_offer();
    void tap();
    void grant_200();
};

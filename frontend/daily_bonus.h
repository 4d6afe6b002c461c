#pragma once
// The daily-bonus panel of the main menu: once per calendar day 200 coins at once, or 500 for a
// video; after a round it offers 1,000 for a video by itself. It outlives room changes (the
// menu creates it only when none exists) and acts only while the menu is shown. At the end of
// every frame, in any room, it records whether the pointer is down for the machine selector.
#include "engine/engine.h"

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

private:
    void automatic_offer();
    void tap();
    void grant_200();
};

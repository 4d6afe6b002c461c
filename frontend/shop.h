#pragma once
// The ball-skin shop `Tienda`: forty free skins, one button each, and a preview of the skin in
// use. A tap on a skin makes it the player's at once and saves it; the ball on every table is
// drawn with it.
#include "frontend/menu_common.h"

class bolitas_comprar : public engine::instance {
    ENGINE_OBJECT(bolitas_comprar)
public:
    static constexpr double rest_scale = 1.8, held_scale = 1.9, preview_scale = 2.2;
    double prueba = 0;  // 1 for the preview

    void on_create() override;
    void on_step() override;
    void on_held() override;
    void on_mouse_leave() override;
    void on_released() override;
    void on_global_released() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

// The shop's title.
class gui_tienda : public engine::instance {
    ENGINE_OBJECT(gui_tienda)
public:
    static constexpr double title_offset = 2065;  // below the object
    void on_draw(engine::canvas& c) override;
};

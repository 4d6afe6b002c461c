#pragma once
// What tells the level menus apart at a glance: each level's own backdrop (levels 2 to 5; the
// main menu keeps the casino backdrop of the front rooms) and the ribbon "NIVEL n" at the top
// of every level menu.
#include "engine/engine.h"

namespace level_look {
// The backdrop lies on a 2 x 4 grid of 600 x 683 cells, each tile drawn at 1.366.
inline constexpr double backdrop_scale = 1.366, backdrop_cell_w = 600, backdrop_cell_h = 683;
inline constexpr int backdrop_tile_w = 440, backdrop_tile_h = 500;
}  // namespace level_look

// The backdrop of the level menu it stands in.
class fondo_nivel : public engine::instance {
    ENGINE_OBJECT(fondo_nivel)
public:
    void on_create() override;
    void on_draw(engine::canvas& c) override;
};

// The ribbon with the level of the menu it stands in.
class insignia_nivel : public engine::instance {
    ENGINE_OBJECT(insignia_nivel)
public:
    void on_create() override;
    void on_draw(engine::canvas& c) override;
};

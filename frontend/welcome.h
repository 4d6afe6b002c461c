#pragma once
// The welcome overlay `anuncio` of the first room: a full-screen title picture that fades in,
// with the invitation band below. After half a second, lifting a finger anywhere removes it,
// and its removal takes the player to the main menu through the loading room.
#include "engine/engine.h"

class anuncio : public engine::instance {
    ENGINE_OBJECT(anuncio)
public:
    // The picture's eight tiles, two across and four down; each fills its cell exactly, so no
    // row is drawn twice (a seam while the picture fades in).
    static constexpr double tile_w = 600, tile_h = 644;
    static constexpr double min_steps = 30;  // releases before this are ignored

    double alpha_feik = 0;  // the picture's opacity
    double carguita = 0;    // steps since creation; -1 once leaving

    void on_create() override;
    void on_step() override;
    void on_global_released() override;
    void on_destroy() override;
    void on_draw(engine::canvas& c) override;
    void on_draw_gui(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

#pragma once
// The backdrop of a dormant machine's room: one picture painted by code the size of the room,
// drawn behind every piece, then the machine's own marks over each hole.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "resources/art_kit.h"

namespace dormant_art {

inline constexpr std::string_view title_font = "fondo_titulo";
// A texture group no room start loads: these pictures are painted when first drawn, so they add
// nothing to the loading of the playable tables.
inline constexpr const char* group = "TG_Dormidas";



// A picture of `w` x `h` room pixels, drawn at the room's origin.
inline engine::sprite_def room_picture(std::string name, int w, int h, std::function<void(engine::image&)> paint) {
    return art::sprite(std::move(name), w, h, 0, 0, 1, dormant_art::group, engine::mask_shape::none,
                       [paint = std::move(paint)](engine::image& img, int) { paint(img); });
}

// A felt of two tones with a gold frame, the room's title over the field and a soft vignette.
inline void felt(engine::image& img, double w, double h, engine::rgba top, engine::rgba bottom) {
    using engine::rgb;
    img.vertical_gradient(0, 0, w, h, top, bottom);
    for (int k = 0; k < 6; ++k)
        img.stroke_rect(6 + k * 3, 6 + k * 3, w - 12 - 6 * k, h - 12 - 6 * k, 2,
                        engine::rgba{0, 0, 0, static_cast<std::uint8_t>(60 - 8 * k)});
    img.stroke_round_rect(14, 100, w - 28, h - 114, 30, 6, rgb(212, 170, 60));
    img.stroke_round_rect(24, 110, w - 48, h - 134, 24, 2, rgb(255, 225, 140, 160));
}

// A brass pin (the pins of these rooms are drawn by the backdrop's object).
inline const engine::sprite_def& pin_sprite = engine::register_sprite(art::sprite(
    "s_punta_dormida", 24, 24, 12, 12, 1, dormant_art::group, engine::mask_shape::none, [](engine::image& img, int) {
        img.fill_circle(13, 13, 10, engine::rgba{0, 0, 0, 90});
        img.shaded_circle(12, 12, 9, engine::rgb(230, 190, 90));
    }));

// The room's pins, found once (idle pins are left out of the usual queries) and drawn each frame.
class pin_layer {
public:
    void draw(engine::runtime& rt, engine::canvas& c) {
        if (!found_) {
            for (engine::instance* i : rt.all_instances_including_inactive())
                if (i->object_name() == "punta") at_.push_back({i->x, i->y});
            found_ = true;
        }
        for (const engine::pt& p : at_) c.sprite(&pin_sprite, 0, p.x, p.y, 1, 1, 0, engine::c_white, 1);
    }

private:
    bool found_ = false;
    std::vector<engine::pt> at_;
};

}  // namespace dormant_art

#pragma once
// Fonts for the SDL canvas and for painters: DejaVu faces opened through SDL_ttf on first use,
// one TTF_Font per (face, pixel size).
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/paint.h"

namespace engine::sdl {

// Where a face file lives: an absolute path as it is, otherwise PINBALL_FONT_DIR or the DejaVu
// folder of fonts-dejavu-core.
std::string font_path(const std::string& face);

// A font of the resource table resolved to a face and its pixel size at scale 1.
struct font_pick {
    std::string face;
    double size = 40;
};
// `font` is a table name ("digits", "" the default) or a face file name ("DejaVuSans.ttf").
font_pick pick_font(std::string_view font);

class font_library : public text_rasterizer {
public:
    font_library();
    ~font_library() override;
    font_library(const font_library&) = delete;
    font_library& operator=(const font_library&) = delete;

    // nullptr when neither the face nor the fallback faces can be opened.
    TTF_Font* get(const std::string& face, int pixels);
    bool ready() const { return ttf_; }

    // text_rasterizer: text in colour `c` on a transparent image of its own size.
    image render(std::string_view utf8, std::string_view font, double pixel_size, rgba c) override;

private:
    bool ttf_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> failed_;  // faces that would not open (logged once)
    TTF_Font* open(const std::string& face, int pixels);
};

// Rendered text as a surface in 32-bit RGBA order, white unless told otherwise; nullptr for
// empty text or a failure.
SDL_Surface* render_text_surface(TTF_Font* f, std::string_view utf8, SDL_Color c);

}  // namespace engine::sdl

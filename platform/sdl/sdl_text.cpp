/*
 * Turns a font name and a size into text pixels. render resolves the name with pick_font, gets an
 * open TTF_Font from get, lets render_text_surface draw the string and copies the surface into an
 * image. get keeps its results in fonts_ by face and pixel size, while open notes faces that
 * failed in failed_. The library owns its fonts, so a pointer from get is valid until the library
 * is destroyed.
 */
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine::sdl {

namespace {
constexpr const char* dejavu_dir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* fallback_faces[] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

std::string font_path(const std::string& face) {
    if (!face.empty() && face[0] == '/') return face;
    const char* dir = std::getenv("PINBALL_FONT_DIR");
    std::string base = dir && *dir ? std::string(dir) : std::string(dejavu_dir);
    if (!base.empty() && base.back() != '/') base += '/';
    return base + face;
}

font_pick pick_font(std::string_view font) {
    if (ends_with(font, ".ttf")) return font_pick{std::string(font), 40};
    if (const font_def* d = find_font(font)) return font_pick{d->face.empty() ? "DejaVuSans.ttf" : d->face, d->size};
    return font_pick{"DejaVuSans-Bold.ttf", 40};
}

font_library::font_library() {
    if (TTF_Init() == 0) {
        ttf_ = true;
    } else {
        debug(std::string("FONT >> SDL_ttf no disponible: ") + TTF_GetError());
    }
}

font_library::~font_library() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit. Entries may
    // be null because get stores failures too.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    if (ttf_) TTF_Quit();
}

TTF_Font* font_library::open(const std::string& face, int pixels) {
    // Failure is remembered per face, not per size: after one failed open the face is not tried
    // again at another size.
    if (failed_.count(face)) return nullptr;
    TTF_Font* f = TTF_OpenFont(font_path(face).c_str(), pixels);
    if (!f) {
        failed_.insert(face);
        debug("FONT >> no se pudo abrir " + font_path(face) + ": " + TTF_GetError());
    }
    return f;
}

TTF_Font* font_library::get(const std::string& face, int pixels) {
    if (!ttf_) return nullptr;
    pixels = std::clamp(pixels, 1, 2000);
    auto key = std::make_pair(face, pixels);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = open(face, pixels);
    for (const char* fb : fallback_faces) {
        if (f) break;
        if (face != fb) f = open(fb, pixels);
    }
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT_SUBPIXEL);
    // Stored under the face that was asked for, even if a fallback or nullptr came back, so the
    // search is not repeated. A fallback opened here is a separate TTF_Font from one stored under
    // its own name, so the destructor closes no font twice.
    fonts_.emplace(key, f);
    return f;
}

SDL_Surface* render_text_surface(TTF_Font* f, std::string_view utf8, SDL_Color c) {
    if (!f || utf8.empty()) return nullptr;
    std::string s(utf8);
    // SDL_ttf stops at a NUL; the game's texts never hold one.
    SDL_Surface* raw = TTF_RenderUTF8_Blended(f, s.c_str(), c);
    if (!raw) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return out;
}

image font_library::render(std::string_view utf8, std::string_view font, double pixel_size, rgba c) {
    font_pick p = pick_font(font);
    int px = static_cast<int>(std::lround(std::isfinite(pixel_size) ? pixel_size : p.size));
    TTF_Font* f = get(p.face, std::max(px, 1));
    SDL_Surface* s = render_text_surface(f, utf8, SDL_Color{c.r, c.g, c.b, 255});
    if (!s) return image();
    image img(s->w, s->h, 1.0);
    auto& out = img.pixels();
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const std::uint8_t* p4 = row + x * 4;
            rgba& o = out[static_cast<std::size_t>(y) * s->w + x];
            o.r = p4[0];
            o.g = p4[1];
            o.b = p4[2];
            // Glyph coverage times the colour's alpha, rounded: coverage 200 with alpha 128 gives
            // (25600 + 127) / 255 = 100.
            o.a = static_cast<std::uint8_t>((p4[3] * c.a + 127) / 255);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

}  // namespace engine::sdl

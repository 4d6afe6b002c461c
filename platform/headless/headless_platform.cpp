// No window, no sound device. With drawing on, frames are painted offscreen at the room's own
// size by SDL's software renderer on a plain surface (the same canvas code as the window), so a
// screenshot is the room pixel for pixel; with drawing off the engine's null canvas takes the
// draw events. The mixer is advanced silently by one frame's worth of samples per frame.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/runtime.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_text.h"

namespace engine {

namespace {

class headless_platform : public platform {
public:
    explicit headless_platform(bool draw) : draw_(draw) {
        // Nothing here needs a display or a sound card; keep SDL off them if anything asks.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        fonts_ = std::make_unique<sdl::font_library>();
        set_text_rasterizer(fonts_.get());
        if (draw_) {
            canvas_ = std::make_unique<sdl::sdl_canvas>(*fonts_);
            resize(runtime::gui_width, runtime::gui_height);
        }
    }

    ~headless_platform() override {
        if (get_text_rasterizer() == fonts_.get()) set_text_rasterizer(nullptr);
        if (canvas_) canvas_->set_renderer(nullptr);
        canvas_.reset();
        release();
        fonts_.reset();
    }

    canvas& get_canvas() override {
        if (canvas_) return *canvas_;
        return null_;
    }
    bool is_headless() const override { return true; }
    void set_picture(bool on) override {
        if (canvas_) canvas_->set_picture(on);
    }

    bool pump(runtime& rt) override {
        if (canvas_) {
            int w = static_cast<int>(rt.room_width()), h = static_cast<int>(rt.room_height());
            if (w != w_ || h != h_) resize(w, h);
        }
        return true;
    }

    void present(runtime&) override {
        if (canvas_) canvas_->end_frame();
    }

    void audio(runtime& rt) override { rt.audio.advance(mixer::rate / 60); }

    bool screenshot(const std::string& path) override {
        if (!surface_) return false;
        return IMG_SavePNG(surface_, path.c_str()) == 0;
    }

private:
    bool draw_;
    std::unique_ptr<sdl::font_library> fonts_;
    std::unique_ptr<sdl::sdl_canvas> canvas_;
    null_canvas null_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
    int w_ = 0, h_ = 0;

    void release() {
        if (ren_) SDL_DestroyRenderer(ren_);
        ren_ = nullptr;
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }

    void resize(int w, int h) {
        w_ = w;
        h_ = h;
        canvas_->set_renderer(nullptr);
        release();
        // A room is at most a few thousand pixels a side; refuse absurd sizes rather than
        // allocate gigabytes.
        w = std::clamp(w, 1, 8192);
        h = std::clamp(h, 1, 8192);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) ren_ = SDL_CreateSoftwareRenderer(surface_);
        if (!ren_) {
            debug(std::string("VIDEO >> sin lienzo fuera de pantalla: ") + SDL_GetError());
            release();
            return;
        }
        SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, 0, 0, 0, 255));
        canvas_->set_renderer(ren_, [this] { return surface_; });
        canvas_->set_room_size(w_, h_);
    }
};

}  // namespace

std::unique_ptr<platform> make_headless_platform(bool draw) { return std::make_unique<headless_platform>(draw); }

}  // namespace engine

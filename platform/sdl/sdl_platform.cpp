// The window: an SDL2 window and renderer showing the room letterboxed, the pointer (touch
// device 0 or the left mouse button), key releases, text input while the game's keyboard is
// shown, an audio device fed from the engine's mixer and the system browser.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/runtime.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_text.h"

namespace engine {

namespace {

key key_of(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP: return key::up;
        case SDLK_DOWN: return key::down;
        case SDLK_LEFT: return key::left;
        case SDLK_RIGHT: return key::right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return key::enter;
        case SDLK_BACKSPACE: return key::backspace;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return key::escape;
        case SDLK_SPACE: return key::space;
        default: return key::other;
    }
}

class window_platform : public platform {
public:
    explicit window_platform(const sdl_options& o) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse is not a finger
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the synthesised ones are told apart and dropped
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
        video_ = true;

        int w = std::max(o.window_w, 64), h = std::max(o.window_h, 64);
        SDL_Rect usable;
        if (!o.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            // Keep the window on the screen, same shape.
            double k = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.92 / h});
            w = static_cast<int>(w * k);
            h = static_cast<int>(h * k);
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        int wx = SDL_WINDOWPOS_CENTERED, wy = SDL_WINDOWPOS_CENTERED;
        SDL_Rect screen;
        if (o.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            // Open it as large as the screen already: with no window manager to honour the
            // full-screen request, SDL would draw a screen-sized picture into the small window.
            if (SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
                wx = screen.x;
                wy = screen.y;
                w = screen.w;
                h = screen.h;
            }
        }
        win_ = SDL_CreateWindow("Pinball Casino", wx, wy, w, h, flags);
        if (!win_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
        // The art is painted at the window's own scale and copied 1:1, which SDL's software
        // renderer does within a frame; a GL renderer would load a GL stack (software GL on many
        // machines, some 90 MB) for nothing. SDL_RENDER_DRIVER still picks another renderer.
        const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        const bool software = !asked || !*asked || SDL_strcasecmp(asked, "software") == 0;
        if (software) {
            // The window's framebuffer on plain X11/Wayland memory, not on a GL texture.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
        } else {
            ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!ren_) ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!ren_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(ren_, &info) == 0)
            debug(std::string("VIDEO >> renderer ") + (info.name ? info.name : "?"));
        SDL_StopTextInput();  // only while the game shows its keyboard

        fonts_ = std::make_unique<sdl::font_library>();
        set_text_rasterizer(fonts_.get());
        canvas_ = std::make_unique<sdl::sdl_canvas>(*fonts_);
        SDL_RendererInfo used;
        if (SDL_GetRendererInfo(ren_, &used) == 0 && used.name && SDL_strcmp(used.name, "software") == 0)
            canvas_->set_renderer(ren_, [w = win_] { return SDL_GetWindowSurface(w); });
        else
            canvas_->set_renderer(ren_);
        canvas_->set_preload(true);
        canvas_->set_paint_budget(8);
        canvas_->set_steady_scales(true);

        // The sound device opens once the first frame is on the screen: finding and opening
        // it (and making the first music) would otherwise hold the first picture.
        want_audio_ = !o.mute;
    }

    ~window_platform() override {
        if (get_text_rasterizer() == fonts_.get()) set_text_rasterizer(nullptr);
        canvas_.reset();  // its textures belong to the renderer
        fonts_.reset();
        if (dev_) SDL_CloseAudioDevice(dev_);
        if (ren_) SDL_DestroyRenderer(ren_);
        if (win_) SDL_DestroyWindow(win_);
        if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    canvas& get_canvas() override { return *canvas_; }
    bool is_headless() const override { return false; }
    void set_picture(bool on) override { canvas_->set_picture(on); }

    bool pump(runtime& rt) override {
        if (!rt.url_opener) rt.url_opener = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
        sync_text_input(rt);
        bool quit = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: quit = true; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                        minimized_ = true;
                    } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimized_) {
                        minimized_ = false;
                        rt.queue_system_event(system_event{system_event::resume, "resume"});
                    }
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    rt.queue_system_event(system_event{system_event::resume, "resume"});
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    if (finger_down_ || mouse_down_) break;
                    mouse_down_ = true;
                    pointer(rt, pointer_event::down, window_to_output(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    if (!mouse_down_) break;
                    mouse_down_ = false;
                    pointer(rt, pointer_event::up, window_to_output(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || finger_down_) break;
                    pointer(rt, pointer_event::move, window_to_output(e.motion.x, e.motion.y));
                    break;
                case SDL_FINGERDOWN:
                    if (finger_down_ || mouse_down_ || e.tfinger.touchId != SDL_GetTouchDevice(0)) break;
                    finger_down_ = true;
                    finger_ = e.tfinger.fingerId;
                    pointer(rt, pointer_event::down, finger_to_output(e.tfinger.x, e.tfinger.y));
                    break;
                case SDL_FINGERMOTION:
                    if (!finger_down_ || e.tfinger.fingerId != finger_) break;
                    pointer(rt, pointer_event::move, finger_to_output(e.tfinger.x, e.tfinger.y));
                    break;
                case SDL_FINGERUP:
                    if (!finger_down_ || e.tfinger.fingerId != finger_) break;
                    finger_down_ = false;
                    pointer(rt, pointer_event::up, finger_to_output(e.tfinger.x, e.tfinger.y));
                    break;
                case SDL_KEYDOWN:
                    rt.key_down(key_of(e.key.keysym.sym));
                    break;
                case SDL_KEYUP:
                    rt.key_up(key_of(e.key.keysym.sym));
                    break;
                case SDL_TEXTINPUT:
                    rt.input.type_text(e.text.text);
                    break;
                default: break;
            }
        }
        sync_text_input(rt);
        return !quit;
    }

    void present(runtime&) override {
        if (canvas_->picture()) SDL_RenderPresent(ren_);
        canvas_->end_frame();
        if (want_audio_ && canvas_->picture()) {
            want_audio_ = false;
            open_audio();
        }
    }

    void audio(runtime& rt) override {
        constexpr int per_frame = mixer::rate / 60;
        if (!dev_) {
            rt.audio.advance(per_frame);
            return;
        }
        // Keep about three frames of sound queued: enough to ride out a late frame, little lag.
        const Uint32 frame_bytes = 2 * sizeof(float);
        int queued = static_cast<int>(SDL_GetQueuedAudioSize(dev_) / frame_bytes);
        int want = per_frame * 3 - queued;
        if (want <= 0) return;
        buf_.assign(static_cast<std::size_t>(want) * 2, 0.0f);
        rt.audio.mix(buf_.data(), want);
        SDL_QueueAudio(dev_, buf_.data(), static_cast<Uint32>(want) * frame_bytes);
    }

    bool screenshot(const std::string& path) override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(ren_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return false;
        bool ok = SDL_RenderReadPixels(ren_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
                  IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

private:
    SDL_Window* win_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
    SDL_AudioDeviceID dev_ = 0;
    bool video_ = false, audio_ = false;
    std::unique_ptr<sdl::font_library> fonts_;
    std::unique_ptr<sdl::sdl_canvas> canvas_;
    bool minimized_ = false, mouse_down_ = false, finger_down_ = false, want_audio_ = false;
    SDL_FingerID finger_ = 0;
    std::vector<float> buf_;

    void open_audio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            debug(std::string("AUDIO >> sin dispositivo de sonido: ") + SDL_GetError());
            return;
        }
        audio_ = true;
        SDL_AudioSpec want{}, have{};
        want.freq = mixer::rate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 512;
        want.callback = nullptr;  // fed from the frame loop with SDL_QueueAudio: no second thread
        dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!dev_) {
            debug(std::string("AUDIO >> sin dispositivo de sonido: ") + SDL_GetError());
            return;
        }
        SDL_PauseAudioDevice(dev_, 0);
    }

    // Text input runs exactly while the game shows its keyboard.
    void sync_text_input(runtime& rt) {
        bool want = rt.input.keyboard_visible;
        if (want && !SDL_IsTextInputActive())
            SDL_StartTextInput();
        else if (!want && SDL_IsTextInputActive())
            SDL_StopTextInput();
    }

    SDL_FPoint window_to_output(int x, int y) const {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(win_, &ww, &wh);
        SDL_GetRendererOutputSize(ren_, &ow, &oh);
        float kx = ww > 0 ? static_cast<float>(ow) / ww : 1.0f, ky = wh > 0 ? static_cast<float>(oh) / wh : 1.0f;
        return SDL_FPoint{x * kx, y * ky};
    }
    SDL_FPoint finger_to_output(float nx, float ny) const {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(ren_, &ow, &oh);
        return SDL_FPoint{nx * ow, ny * oh};
    }
    // Output pixels to coordinates of the letterboxed screen-fixed layer (the engine maps them
    // on to the room).
    void pointer(runtime& rt, pointer_event::kind_t kind, SDL_FPoint p) {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(ren_, &ow, &oh);
        sdl::stage_rect st = sdl::fit_stage(ow, oh, runtime::gui_width, runtime::gui_height);
        if (st.w <= 0 || st.h <= 0) return;
        pointer_event e;
        e.kind = kind;
        e.gui_x = (p.x - st.x) / st.w * runtime::gui_width;
        e.gui_y = (p.y - st.y) / st.h * runtime::gui_height;
        rt.input.queue_pointer(e);
    }
};

}  // namespace

std::unique_ptr<platform> make_sdl_platform(const sdl_options& o) { return std::make_unique<window_platform>(o); }

std::string default_storage_dir() {
    char* p = SDL_GetPrefPath("pinballcasino", "pinball");
    if (!p) return {};
    std::string s(p);
    SDL_free(p);
    return s;
}

}  // namespace engine

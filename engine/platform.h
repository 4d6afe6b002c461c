#pragma once
// What a platform provides to the app's frame loop: a canvas, input, sound output, screenshots.
// platform/sdl is the window; platform/headless draws offscreen (or nowhere) with scripted input.
#include <memory>
#include <string>

#include "engine/canvas.h"

namespace engine {

class runtime;

class platform {
public:
    virtual ~platform() = default;
    virtual canvas& get_canvas() = 0;
    // Feeds window/input events to the runtime; false when the user closed the window.
    virtual bool pump(runtime& rt) = 0;
    // Shows the frame just drawn (window) or keeps it for screenshots (headless).
    virtual void present(runtime& rt) = 0;
    // Hands mixed sound to the device (window) or advances the mixer silently (headless).
    virtual void audio(runtime& rt) = 0;
    // Writes the last frame as PNG (at the window's or the room's size); false on failure.
    virtual bool screenshot(const std::string& path) = 0;
    virtual bool is_headless() const = 0;
    // Whether the coming frame's draw calls make a picture. Draw events run either way (they
    // write game state): the window skips the picture of steps that real time makes it catch
    // up on, headless runs paint only the frames they take screenshots of.
    virtual void set_picture(bool /*on*/) {}
};

struct sdl_options {
    int window_w = 540, window_h = 1229;
    bool fullscreen = false;
    bool mute = false;
};
std::unique_ptr<platform> make_sdl_platform(const sdl_options& o);
// Headless: `draw` true paints offscreen at the room's size (screenshots), false draws nowhere.
std::unique_ptr<platform> make_headless_platform(bool draw);

// The app's own storage folder on this device (SDL_GetPrefPath), "" when there is none.
std::string default_storage_dir();

}  // namespace engine

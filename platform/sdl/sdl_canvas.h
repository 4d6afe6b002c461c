#pragma once
// The canvas on an SDL_Renderer, shared by the window and the offscreen (headless) picture.
//
// The screen-fixed layer (1200 x 2732) is scaled to fit the output and letterboxed; the room is
// scaled to fit inside that layer rectangle and centred in it, the way the engine maps pointer
// positions from layer to room coordinates. In every room but Pinball_Poker both rectangles are
// the same.
//
// Sprites are painted by code into an engine::image at the output's own scale and uploaded once
// per (sprite, frame, scale); a resize of the output repaints them. Text lines are rendered once
// per (face, pixel size, text) in white and tinted by colour modulation, so a text that does not
// change is never rendered again.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "platform/sdl/sdl_text.h"

namespace engine::sdl {

struct stage_rect {
    double x = 0, y = 0, w = 0, h = 0;
};
// A w x h rectangle scaled to fit an output of out_w x out_h pixels, centred.
stage_rect fit_stage(int out_w, int out_h, double w, double h);
// Where the layers go on an output: the screen-fixed layer, and the room inside it.
struct layer_rects {
    stage_rect gui, room;
};
layer_rects place_layers(int out_w, int out_h, double room_w, double room_h);

class sdl_canvas : public canvas {
public:
    explicit sdl_canvas(font_library& fonts);
    ~sdl_canvas() override;
    sdl_canvas(const sdl_canvas&) = delete;
    sdl_canvas& operator=(const sdl_canvas&) = delete;

    // The renderer to draw with (textures of an old one are dropped); nullptr draws nowhere.
    // With a software renderer, `target` gives the surface it draws on: large translucent fills
    // are then blended by hand, several times faster than the renderer's own fill.
    void set_renderer(SDL_Renderer* r, std::function<SDL_Surface*()> target = {});
    // When off, draw calls paint nothing (text is still measured).
    void set_picture(bool on) { picture_ = on; }
    // Whether a loading texture group's sprites are painted when the engine loads them (the
    // window), or only when first drawn (headless runs, which rarely take a picture).
    void set_preload(bool on) { preload_ = on; }
    // Milliseconds a frame may spend painting sprites at first sight (0: no limit). Past it,
    // sprites not painted yet are left out of that frame and painted in the next ones, so a
    // room full of new art does not hold its first frame (the window; pictures taken headless
    // paint everything).
    void set_paint_budget(double ms) { paint_budget_ms_ = ms; }
    // Whether a sprite drawn steadily at another size gets a texture painted at that size, so
    // its copies are 1:1 (the window, which copies every frame); headless pictures, taken now
    // and then, scale the one texture instead of painting more.
    void set_steady_scales(bool on) { steady_scales_ = on; }
    bool picture() const { return picture_; }
    // Called after the frame was presented: the next begin_layer starts a new picture.
    void end_frame();
    // The output size the stage was fitted to last.
    int output_width() const { return out_w_; }
    int output_height() const { return out_h_; }
    // Where the layers of the current room go on the current output.
    layer_rects layers() const { return place_layers(out_w_, out_h_, room_w_, room_h_); }
    void set_room_size(double w, double h) { room_w_ = w; room_h_ = h; }

    // Counters for tests and benchmarks.
    std::size_t sprite_textures() const { return sprites_.size(); }
    std::size_t text_textures() const { return texts_.size(); }
    std::uint64_t text_renders() const { return text_renders_; }
    std::uint64_t sprite_paints() const { return sprite_paints_; }

    // canvas
    void begin_layer(bool gui, int layer_w, int layer_h) override;
    void load_sprite(const sprite_def* s) override;
    void unload_sprite(const sprite_def* s) override;
    void sprite(const sprite_def* s, double frame, double x, double y, double xscale, double yscale, double angle,
                int color, double alpha) override;
    void sprite_part(const sprite_def* s, double frame, double left, double top, double w, double h, double x,
                     double y, double xscale, double yscale, int color, double alpha) override;
    void rect(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) override;
    void round_rect(double x1, double y1, double x2, double y2, double radius, int color, double alpha,
                    bool outline) override;
    void circle(double x, double y, double r, int color, double alpha, bool outline) override;
    void line(double x1, double y1, double x2, double y2, double width, int color, double alpha) override;
    void text(double x, double y, std::string_view utf8, double xscale, double yscale, double angle, int color,
              double alpha) override;
    void text_ext(double x, double y, std::string_view utf8, double sep, double width, double xscale, double yscale,
                  double angle, int color, double alpha) override;
    double text_width(std::string_view utf8) override;
    double text_height(std::string_view utf8) override;

private:
    struct sprite_tex {
        SDL_Texture* tex = nullptr;
        int pw = 0, ph = 0;  // texture pixels
        double scale = 1;    // texture pixels per sprite pixel
        bool opaque = false;  // every pixel fully opaque
    };
    struct sprite_key {
        const sprite_def* s;
        int frame;
        std::uint64_t scale_bits;
        bool operator==(const sprite_key& o) const {
            return s == o.s && frame == o.frame && scale_bits == o.scale_bits;
        }
    };
    struct sprite_key_hash {
        std::size_t operator()(const sprite_key& k) const;
    };
    struct text_tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        std::uint64_t last_used = 0;
    };
    struct metrics {
        double w = 0, line = 0;
    };

    font_library& fonts_;
    SDL_Renderer* r_ = nullptr;
    std::function<SDL_Surface*()> target_;
    bool picture_ = true, frame_open_ = false, preload_ = false, preloading_ = false;
    double paint_budget_ms_ = 0, painted_ms_ = 0;
    bool steady_scales_ = false;
    int out_w_ = 0, out_h_ = 0;
    double room_w_ = 1200, room_h_ = 2732;
    // Current layer: output pixel = origin + layer coordinate * scale.
    double ox_ = 0, oy_ = 0, sx_ = 1, sy_ = 1;
    std::uint64_t frame_no_ = 0;
    std::unordered_map<sprite_key, sprite_tex, sprite_key_hash> sprites_;
    // Scales other than the layer's asked of one frame of a sprite (key with scale_bits 0).
    struct scale_watch {
        std::uint64_t bits = 0;
        int seen = 0;
        std::vector<std::uint64_t> painted;
    };
    std::unordered_map<sprite_key, scale_watch, sprite_key_hash> watch_;
    SDL_Rect clip_{0, 0, 0, 0};  // the current layer's rectangle on the output
    std::unordered_map<std::string, text_tex> texts_;
    std::unordered_map<std::string, metrics> measures_;
    std::uint64_t text_renders_ = 0, sprite_paints_ = 0;
    null_canvas estimate_;

    bool drawing() const { return picture_ && r_ != nullptr; }
    void open_frame();
    void drop_textures();
    static int frame_of(const sprite_def* s, double frame);
    const sprite_tex* sprite_texture(const sprite_def* s, double frame);
    const sprite_tex* steady_scaled(const sprite_def* s, int frame, double k);
    const sprite_tex* sprite_texture_at(const sprite_def* s, int frame, double scale);
    // Measures one line of the current font at scale 1 (room pixels); false without a font.
    bool measure_line(const font_pick& p, std::string_view line, metrics& m);
    double line_skip(const font_pick& p);
    std::vector<std::string> layout(std::string_view utf8, double width, const font_pick& p);
    text_tex* line_texture(const font_pick& p, int pixels, const std::string& line);
    struct round_key {
        int rx, ry, thick;
        bool operator==(const round_key& o) const { return rx == o.rx && ry == o.ry && thick == o.thick; }
    };
    struct round_key_hash {
        std::size_t operator()(const round_key& k) const {
            return (static_cast<std::size_t>(k.rx) * 73856093u) ^ (static_cast<std::size_t>(k.ry) * 19349663u) ^
                   (static_cast<std::size_t>(k.thick) * 83492791u);
        }
    };
    struct round_tex {
        SDL_Texture* tex = nullptr;
    };
    std::unordered_map<round_key, round_tex, round_key_hash> rounds_;
    const round_tex* round_texture(int rx, int ry, int thick);
    void drop_round_textures();
    bool blend_fill(const SDL_FRect& area, SDL_Color c);
    void round_shape(int l, int t, int r, int b, int rx, int ry, int thick, SDL_Color c);
    SDL_FPoint to_out(double x, double y) const {
        return SDL_FPoint{static_cast<float>(ox_ + x * sx_), static_cast<float>(oy_ + y * sy_)};
    }
};

}  // namespace engine::sdl

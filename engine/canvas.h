#pragma once
// Drawing interface. The engine keeps the current drawing state (font, colour, alpha,
// alignment), which stays until the game changes it, across instances and frames.
#include <string>
#include <string_view>

#include "engine/resources.h"

namespace engine {

enum class halign { left = 0, center = 1, right = 2 };
enum class valign { top = 0, middle = 1, bottom = 2 };

struct draw_state {
    std::string font;  // "" is the default font
    int color = 16777215;
    double alpha = 1.0;
    halign h = halign::left;
    valign v = valign::top;
};

// Colour constants (blue in the high byte).
constexpr int c_white = 16777215, c_black = 0, c_red = 255, c_yellow = 65535, c_lime = 65280, c_blue = 16711680,
              c_aqua = 16776960, c_fuchsia = 16711935, c_gray = 8421504, c_silver = 12632256, c_orange = 4235519,
              c_green = 32768, c_maroon = 128, c_navy = 8388608, c_olive = 32896, c_purple = 8388736,
              c_teal = 8421376, c_dkgray = 4210752, c_ltgray = 12632256;
constexpr int make_color_rgb(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }

class canvas {
public:
    virtual ~canvas() = default;
    draw_state state;

    // Layer in use: the room layer (room coordinates) or the screen-fixed layer (1200 x 2732).
    virtual void begin_layer(bool gui, int layer_w, int layer_h) = 0;

    // Texture groups: a loading group paints and uploads its sprites a slice per frame through
    // these; unloading drops them again. Canvases that paint on demand may ignore both.
    virtual void load_sprite(const sprite_def* /*s*/) {}
    virtual void unload_sprite(const sprite_def* /*s*/) {}

    // False when the canvas shows nothing of what it is asked to draw: the draw phase then
    // skips the draw events that would only paint (the instance's own sprite, or a draw event
    // its class declares paint-only). Every canvas paints but the plain null canvas; one
    // derived from it that draws nothing says so itself.
    virtual bool paints() const;

    // Frame = floor(index) modulo the sprite's frame count. Alpha below 0 draws nothing, above 1
    // is opaque. Angle in degrees counter-clockwise about the origin; negative scales mirror.
    virtual void sprite(const sprite_def* s, double frame, double x, double y, double xscale = 1, double yscale = 1,
                        double angle = 0, int color = c_white, double alpha = 1) = 0;
    // Part of a frame: the sub-rectangle (left, top, w, h) in sprite pixels, drawn with its top
    // left at x, y.
    virtual void sprite_part(const sprite_def* s, double frame, double left, double top, double w, double h, double x,
                             double y, double xscale = 1, double yscale = 1, int color = c_white,
                             double alpha = 1) = 0;

    // Shapes with colour and alpha (the state's alpha is not applied; pass it).
    virtual void rect(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) = 0;
    virtual void round_rect(double x1, double y1, double x2, double y2, double radius, int color, double alpha,
                            bool outline) = 0;
    virtual void circle(double x, double y, double r, int color, double alpha, bool outline) = 0;
    virtual void line(double x1, double y1, double x2, double y2, double width, int color, double alpha) = 0;

    // Text in the state's font and alignment, with the given colour and alpha; cached by the
    // implementation (unchanged text is not rendered again).
    virtual void text(double x, double y, std::string_view utf8, double xscale, double yscale, double angle, int color,
                      double alpha) = 0;
    // Wrapped to `width` (room pixels at scale 1; -1 none) with line separation `sep` (-1 default).
    virtual void text_ext(double x, double y, std::string_view utf8, double sep, double width, double xscale,
                          double yscale, double angle, int color, double alpha) = 0;
    // Size of a text at scale 1 in the state's font.
    virtual double text_width(std::string_view utf8) = 0;
    virtual double text_height(std::string_view utf8) = 0;

    // Convenience with the state's colour and alpha.
    void draw_text(double x, double y, std::string_view s) { text(x, y, s, 1, 1, 0, state.color, state.alpha); }
    void draw_text_transformed(double x, double y, std::string_view s, double xs, double ys, double a) {
        text(x, y, s, xs, ys, a, state.color, state.alpha);
    }
};

// A canvas that draws nowhere but measures text by an estimate: for fast headless runs that
// need no picture. Draw events still run.
class null_canvas : public canvas {
public:
    void begin_layer(bool, int, int) override {}
    void sprite(const sprite_def*, double, double, double, double, double, double, int, double) override {}
    void sprite_part(const sprite_def*, double, double, double, double, double, double, double, double, double, int,
                     double) override {}
    void rect(double, double, double, double, int, double, bool) override {}
    void round_rect(double, double, double, double, double, int, double, bool) override {}
    void circle(double, double, double, int, double, bool) override {}
    void line(double, double, double, double, double, int, double) override {}
    void text(double, double, std::string_view, double, double, double, int, double) override {}
    void text_ext(double, double, std::string_view, double, double, double, double, double, int, double) override {}
    double text_width(std::string_view s) override;
    double text_height(std::string_view s) override;
};

}  // namespace engine

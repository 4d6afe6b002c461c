#pragma once
// Software painter for art painted by code. Sprites, backgrounds and skins are painted into an
// RGBA image in sprite coordinates; the image carries a scale so the same painter paints at the
// window's own resolution (no per-copy scaling at draw time). Shapes are anti-aliased.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
// Game colours are 24-bit numbers with blue in the high byte (255 is red).
constexpr rgba from_bgr(int c, std::uint8_t a = 255) {
    return rgba{static_cast<std::uint8_t>(c & 255), static_cast<std::uint8_t>((c >> 8) & 255),
                static_cast<std::uint8_t>((c >> 16) & 255), a};
}
constexpr rgba rgb(int r, int g, int b, int a = 255) {
    return rgba{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                static_cast<std::uint8_t>(a)};
}
rgba mix(rgba a, rgba b, double t);      // linear blend, t in 0..1
rgba shade(rgba c, double f);             // f < 1 darker, > 1 lighter (alpha kept)
rgba with_alpha(rgba c, std::uint8_t a);

struct pt { double x = 0, y = 0; };

class image {
public:
    image() = default;
    // An image for a sprite of w x h sprite pixels painted at `scale` (pixels = ceil(w*scale)).
    image(int w, int h, double scale = 1.0);
    int width() const { return pw_; }    // pixels
    int height() const { return ph_; }
    double scale() const { return scale_; }
    int sprite_width() const { return w_; }
    int sprite_height() const { return h_; }
    std::vector<rgba>& pixels() { return px_; }
    const std::vector<rgba>& pixels() const { return px_; }
    rgba at(int px, int py) const;  // pixel coordinates

    // All coordinates below are sprite coordinates; "over" blending. Strokes lie inside the
    // shape's outline (a border of `width` within the rectangle or circle), so an outline
    // drawn over a filled shape of the same size covers its edge exactly; lines are centred
    // on the segment with round ends. Fills of non-positive sizes draw nothing.
    void clear(rgba c = rgba{0, 0, 0, 0});
    void fill_rect(double x, double y, double w, double h, rgba c);
    void stroke_rect(double x, double y, double w, double h, double width, rgba c);
    void fill_round_rect(double x, double y, double w, double h, double r, rgba c);
    void stroke_round_rect(double x, double y, double w, double h, double r, double width, rgba c);
    void fill_circle(double cx, double cy, double r, rgba c);
    void stroke_circle(double cx, double cy, double r, double width, rgba c);
    void fill_ellipse(double cx, double cy, double rx, double ry, rgba c);
    void fill_polygon(const std::vector<pt>& pts, rgba c);
    void line(double x1, double y1, double x2, double y2, double width, rgba c);
    // Gradients: top colour to bottom colour over the rectangle; centre colour to edge colour
    // over a disc of radius r. Colours blend with their alpha.
    void vertical_gradient(double x, double y, double w, double h, rgba top, rgba bottom);
    void radial_gradient(double cx, double cy, double r, rgba inner, rgba outer);
    // A shaded ball: radial highlight toward the upper left, darker rim.
    void shaded_circle(double cx, double cy, double r, rgba base);
    // Text in a named font at a pixel size (sprite pixels), aligned by halign 0 left 1 centre
    // 2 right, valign 0 top 1 middle 2 bottom. Needs the platform's text rasteriser; without
    // one (pure unit tests) it draws nothing.
    void text(double x, double y, std::string_view utf8, std::string_view font, double size, rgba c,
              int halign = 1, int valign = 1, double outline = 0, rgba outline_c = rgba{0, 0, 0, 255});
    // Draws another image over this one with its top left at x, y (sprite coordinates of this
    // image); an image of another scale is resampled so that sprite sizes match.
    void blit(const image& src, double x, double y);
    // Direct pixel blend in pixel coordinates with coverage 0..1.
    void blend_px(int px, int py, rgba c, double coverage);

private:
    int w_ = 0, h_ = 0, pw_ = 0, ph_ = 0;
    double scale_ = 1.0;
    std::vector<rgba> px_;
    void fill_span_sdf(double x0, double y0, double x1, double y1, const std::function<double(double, double)>& sdf,
                       rgba c);
};

// Rasterises text into an image; provided by the platform (SDL_ttf), null in plain unit tests.
class text_rasterizer {
public:
    virtual ~text_rasterizer() = default;
    // An image (pixel size = sprite size, scale 1) holding the text in white-tinted `c`.
    virtual image render(std::string_view utf8, std::string_view font, double pixel_size, rgba c) = 0;
};
void set_text_rasterizer(text_rasterizer* r);
text_rasterizer* get_text_rasterizer();

}  // namespace engine

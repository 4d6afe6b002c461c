/*
 * Turns the game's draw calls into SDL renderer calls. set_renderer attaches a renderer,
 * begin_layer opens the frame when needed and sets the origin, scale and clip that the later draws
 * share, and end_frame closes it and trims the text caches. Sprites, text lines and round corners
 * are painted once into textures, kept in maps by what they show and at what size, and then only
 * copied and tinted. These textures belong to one renderer and one output size, so they are
 * dropped when either changes. Text measuring keeps a cache of its own that needs no renderer.
 */
#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstring>

#include "engine/paint.h"

namespace engine::sdl {

namespace {

constexpr double runtime_gui_w = 1200, runtime_gui_h = 2732;  // the screen-fixed layer

SDL_Color to_sdl(int c, double alpha) {
    double a = std::clamp(alpha, 0.0, 1.0);
    return SDL_Color{static_cast<Uint8>(c & 255), static_cast<Uint8>((c >> 8) & 255),
                     static_cast<Uint8>((c >> 16) & 255), static_cast<Uint8>(std::lround(a * 255))};
}

// Alpha below 0 (or NaN) draws nothing; above 1 is opaque.
bool visible_alpha(double a) { return a > 0; }

// The draw calls test their numbers here first, because converting a NaN or an infinity to a whole
// pixel is undefined.
bool finite_all(std::initializer_list<double> v) {
    for (double d : v)
        if (!std::isfinite(d)) return false;
    return true;
}

// Copies the exact bits so that a scale can be compared and hashed as an integer key; two scales
// that differ in the last digit count as different.
std::uint64_t bits_of(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// The share of a line's width that lies left of the anchor; valign_frac gives the share of the
// block's height above it.
double halign_frac(halign h) { return h == halign::center ? 0.5 : h == halign::right ? 1.0 : 0.0; }
double valign_frac(valign v) { return v == valign::middle ? 0.5 : v == valign::bottom ? 1.0 : 0.0; }

// A font pixel size for drawing: exact at scale 1, otherwise from a ladder of sizes 19 % apart,
// so a text whose scale pulses is not rendered again every frame.
int render_pixels(double needed, bool exact) {
    // Written as a negation so that NaN also lands here; 0 tells text_ext to draw nothing.
    if (!(needed > 0)) return 0;
    if (exact) return std::clamp(static_cast<int>(std::lround(needed)), 4, 512);
    // Rounds up to the next quarter of a doubling: 30 gives an index of 20 and thus 32.
    // Subtracting 1e-9 keeps an exact 32 from slipping up to 38 through rounding error.
    double idx = std::ceil(std::log2(needed) * 4 - 1e-9);
    return std::clamp(static_cast<int>(std::lround(std::pow(2.0, idx / 4))), 4, 512);
}

}  // namespace

// Fits w by h into the output at one scale and centres it. The 1200 by 2732 layer in a 600 by 1000
// output is scaled by 0.366 to about 439 by 1000 and starts at x = 80. An empty output or layer
// gives an empty rectangle.
stage_rect fit_stage(int out_w, int out_h, double w, double h) {
    if (out_w <= 0 || out_h <= 0 || !(w > 0) || !(h > 0)) return stage_rect{0, 0, 0, 0};
    double s = std::min(out_w / w, out_h / h);
    double sw = w * s, sh = h * s;
    // Whole-pixel origin keeps 1:1 copies exact.
    return stage_rect{std::floor((out_w - sw) / 2), std::floor((out_h - sh) / 2), sw, sh};
}

layer_rects place_layers(int out_w, int out_h, double room_w, double room_h) {
    const double lw = runtime_gui_w, lh = runtime_gui_h;
    layer_rects r;
    r.gui = fit_stage(out_w, out_h, lw, lh);
    r.room = r.gui;
    if (room_w > 0 && room_h > 0 && (room_w != lw || room_h != lh) && r.gui.w > 0) {
        // Same as the engine's layer_to_room: the room fitted inside the layer, centred.
        double s = std::min(lw / room_w, lh / room_h), k = r.gui.w / lw;
        r.room = stage_rect{r.gui.x + (lw - room_w * s) / 2 * k, r.gui.y + (lh - room_h * s) / 2 * k,
                            room_w * s * k, room_h * s * k};
    }
    return r;
}

// Mixes the three parts one after another, so that the same numbers in other places give another
// hash.
std::size_t sdl_canvas::sprite_key_hash::operator()(const sprite_key& k) const {
    std::size_t h = std::hash<const void*>()(k.s);
    h ^= std::hash<int>()(k.frame) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<std::uint64_t>()(k.scale_bits) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

sdl_canvas::sdl_canvas(font_library& fonts) : fonts_(fonts) {}

sdl_canvas::~sdl_canvas() { drop_textures(); }

// Needs the renderer that made the textures to be alive still. watch_ goes too, because it lists
// scales whose textures are gone; measures_ stays, as it holds only numbers.
void sdl_canvas::drop_textures() {
    for (auto& [k, t] : sprites_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    sprites_.clear();
    watch_.clear();
    for (auto& [k, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    texts_.clear();
    drop_round_textures();
}

// Call this with null before destroying the old renderer: the textures are dropped first, while
// their renderer still exists.
void sdl_canvas::set_renderer(SDL_Renderer* r, std::function<SDL_Surface*()> target) {
    drop_textures();
    r_ = r;
    target_ = r ? std::move(target) : nullptr;
    out_w_ = out_h_ = 0;
    // A size that cannot be read becomes 0 by 0, for which fit_stage returns an empty stage.
    if (r_ && SDL_GetRendererOutputSize(r_, &out_w_, &out_h_) != 0) out_w_ = out_h_ = 0;
    frame_open_ = false;
}

// Runs once per frame: the first begin_layer gets through and later ones return at once until
// end_frame.
void sdl_canvas::open_frame() {
    if (frame_open_) return;
    frame_open_ = true;
    ++frame_no_;
    // Starts the frame's painting time afresh, which sprite_texture_at adds to and checks against
    // its budget.
    painted_ms_ = 0;
    if (!r_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(r_, &w, &h) == 0 && (w != out_w_ || h != out_h_)) {
        // A new output size: every texture was painted for the old scale.
        drop_textures();
        out_w_ = w;
        out_h_ = h;
    }
    if (!picture_) return;
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    // Blending back on for the fills of the frame, whose colours carry alpha.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void sdl_canvas::end_frame() {
    frame_open_ = false;
    // Texts not drawn for two seconds go, so counters that change every frame do not pile up.
    if (texts_.size() > 256 && frame_no_ % 30 == 0) {
        for (auto it = texts_.begin(); it != texts_.end();) {
            // A text last drawn in frame 100 survives the sweep of frame 210 and goes in that of
            // frame 240. The sweep runs every 30 frames, and only with more than 256 texts held.
            if (it->second.last_used + 120 < frame_no_) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Holds no textures, so it can be emptied whole; widths are measured again when asked for.
    if (measures_.size() > 20000) measures_.clear();
}

// Must come before the draws of a layer, since to_out and the size sums rely on the origin and
// scale set here.
void sdl_canvas::begin_layer(bool gui, int layer_w, int layer_h) {
    open_frame();
    if (layer_w <= 0 || layer_h <= 0) return;
    // The room's size is stored before layers() is called, so that the rectangles belong to this
    // room and not to the last one.
    if (!gui) {
        room_w_ = layer_w;
        room_h_ = layer_h;
    }
    layer_rects lr = layers();
    const stage_rect& st = gui ? lr.gui : lr.room;
    ox_ = st.x;
    oy_ = st.y;
    // An empty stage falls back to a scale of 1, which keeps zero out of later divisions.
    sx_ = st.w > 0 ? st.w / layer_w : 1;
    sy_ = st.h > 0 ? st.h / layer_h : 1;
    // Kept as a member as well as given to SDL, because sprite() cuts pictures by it and
    // blend_fill writes pixels without passing through the renderer's clip.
    clip_ = SDL_Rect{static_cast<int>(st.x), static_cast<int>(st.y), static_cast<int>(std::ceil(st.w)),
                     static_cast<int>(std::ceil(st.h))};
    if (drawing()) SDL_RenderSetClipRect(r_, &clip_);
}

// Wraps any frame number into 0 to n - 1. With 4 frames, 5.7 gives 1; -1 leaves a remainder of -1
// and becomes 3; a value that is not finite gives 0.
int sdl_canvas::frame_of(const sprite_def* s, double frame) {
    int n = std::max(1, s->frames);
    double f = std::isfinite(frame) ? std::floor(frame) : 0;
    int fi = static_cast<int>(std::fmod(f, n));
    return fi < 0 ? fi + n : fi;
}

const sdl_canvas::sprite_tex* sdl_canvas::sprite_texture(const sprite_def* s, double frame) {
    if (!s || s->width <= 0 || s->height <= 0) return nullptr;
    // Both layers are scaled uniformly; the x scale is the one load_sprite paints for.
    return sprite_texture_at(s, frame_of(s, frame), sx_);
}

// Paints all frames ahead of use. preloading_ lifts the per-frame time limit in sprite_texture_at,
// which would otherwise leave later frames unpainted.
void sdl_canvas::load_sprite(const sprite_def* s) {
    if (!preload_ || !r_ || !s) return;
    // Painted for the screen layer's scale, which every room but Poker's shares.
    stage_rect gui = fit_stage(out_w_, out_h_, runtime_gui_w, runtime_gui_h);
    if (gui.w <= 0) return;
    preloading_ = true;
    // This division is the one begin_layer makes for a 1200 wide layer, so the key has the same
    // bits and the first draw finds the texture.
    for (int fi = 0; fi < std::max(1, s->frames); ++fi) sprite_texture_at(s, fi, gui.w / runtime_gui_w);
    preloading_ = false;
}

// Removes all that is keyed by this pointer, at every frame and scale. Otherwise a new sprite at
// the same address would be drawn with the old pictures.
void sdl_canvas::unload_sprite(const sprite_def* s) {
    for (auto it = watch_.begin(); it != watch_.end();) it = it->first.s == s ? watch_.erase(it) : std::next(it);
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->first.s == s) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

// Finds or paints one frame at one scale. The result points into the cache and holds until that
// entry is erased; null means no picture this time, so callers try again on a later draw.
const sdl_canvas::sprite_tex* sdl_canvas::sprite_texture_at(const sprite_def* s, int fi, double scale) {
    if (!s || s->width <= 0 || s->height <= 0) return nullptr;
    scale = std::clamp(scale, 0.02, 4.0);
    // Keep every texture within what renderers take.
    double biggest = std::max(s->width, s->height) * scale;
    // A sprite 4000 wide at scale 4 would need 16000 pixels, so its scale drops to 2.048.
    if (biggest > 8192) scale *= 8192 / biggest;
    // The key is made after the scale has been limited, so requests that end at the same size
    // share one texture.
    sprite_key key{s, fi, bits_of(scale)};
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return &it->second;
    // Past the frame's painting time, what is not painted yet waits for a later frame.
    if (paint_budget_ms_ > 0 && painted_ms_ >= paint_budget_ms_ && !preloading_) return nullptr;

    sprite_tex t;
    t.scale = scale;
    const auto began = std::chrono::steady_clock::now();
    image img(s->width, s->height, scale);
    if (s->paint) s->paint(img, fi);
    ++sprite_paints_;
    painted_ms_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    t.pw = img.width();
    t.ph = img.height();
    // SDL_UpdateTexture reads pw * ph pixels, so a shorter buffer must not get that far.
    if (t.pw > 0 && t.ph > 0 && img.pixels().size() >= static_cast<std::size_t>(t.pw) * t.ph) {
        t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.pw, t.ph);
        if (t.tex) {
            SDL_UpdateTexture(t.tex, nullptr, img.pixels().data(), t.pw * 4);
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            // Tested once over every pixel here, so that each later draw can skip blending without
            // looking at the picture.
            t.opaque = std::all_of(img.pixels().begin(), img.pixels().end(), [](const rgba& p) { return p.a == 255; });
            SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        }
    }
    // Stored even when no texture could be made: the null tex keeps a failing sprite from being
    // painted again on every draw.
    return &sprites_.emplace(key, t).first->second;
}

// Gives a texture painted for this extra scale k, or null when the caller should stretch the plain
// one.
const sdl_canvas::sprite_tex* sdl_canvas::steady_scaled(const sprite_def* s, int fi, double k) {
    const double scale = std::clamp(sx_ * k, 0.02, 4.0);
    // sprite_texture_at would shrink such a scale and file it under another key, so the search
    // below would miss it each time.
    if (std::max(s->width, s->height) * scale > 8192) return nullptr;
    auto found = sprites_.find(sprite_key{s, fi, bits_of(scale)});
    if (found != sprites_.end()) return &found->second;
    // The scale part of this key is 0, so there is one watch per sprite frame, whatever scales are
    // asked for.
    scale_watch& w = watch_[sprite_key{s, fi, 0}];
    if (w.painted.empty() && !sprites_.count(sprite_key{s, fi, bits_of(std::clamp(sx_, 0.02, 4.0))})) {
        // Not painted at all yet: painted at the size asked for, not twice.
        w.bits = bits_of(scale);
        w.painted.push_back(w.bits);
        return sprite_texture_at(s, fi, scale);
    }
    // Another scale starts the count again. Draws are counted, not frames: at a new scale the
    // first two calls return null and the third one paints.
    if (w.bits != bits_of(scale)) {
        w.bits = bits_of(scale);
        w.seen = 0;
    }
    // A scale that changes every frame (a pulse) keeps scaling the plain texture; one asked for
    // a few times running (tiles, a picture drawn larger) gets its own.
    if (++w.seen < 3) return nullptr;
    // At most three extra scales are kept per sprite frame. The oldest goes first, and it may be
    // missing from sprites_ already, hence the check.
    if (w.painted.size() >= 3) {
        auto old = sprites_.find(sprite_key{s, fi, w.painted.front()});
        if (old != sprites_.end()) {
            if (old->second.tex) SDL_DestroyTexture(old->second.tex);
            sprites_.erase(old);
        }
        w.painted.erase(w.painted.begin());
    }
    w.painted.push_back(bits_of(scale));
    return sprite_texture_at(s, fi, scale);
}

// Picks a texture, works out where it lands in the output, then takes the cheapest way to draw it:
// a plain fill, a cut copy, a whole copy or a turned one.
void sdl_canvas::sprite(const sprite_def* s, double frame, double x, double y, double xscale, double yscale,
                        double angle, int color, double alpha) {
    if (!drawing() || !s || !visible_alpha(alpha)) return;
    // A zero scale shows nothing and would make kx or ky zero, by which the clipping below
    // divides.
    if (!finite_all({x, y, xscale, yscale, angle}) || xscale == 0 || yscale == 0) return;
    const sprite_tex* t = nullptr;
    // Drawn larger or smaller by the same factor both ways: painted at that size when it stays,
    // so the copy is 1:1 instead of scaled every frame.
    if (steady_scales_ && std::fabs(xscale) == std::fabs(yscale) && std::fabs(xscale) != 1 && s->width > 0 &&
        s->height > 0)
        t = steady_scaled(s, frame_of(s, frame), std::fabs(xscale));
    // Null from steady_scaled is normal, and the plain texture is stretched instead.
    if (!t) t = sprite_texture(s, frame);
    if (!t || !t->tex) return;
    double sw = t->pw / t->scale, sh = t->ph / t->scale;  // texture extent in sprite pixels
    double ax = std::fabs(xscale) * sx_, ay = std::fabs(yscale) * sy_;
    SDL_FPoint o = to_out(x, y);
    // A mirrored picture has its origin at the same distance from its other edge. For one 100 wide
    // with origin 20 and xscale -1, at scale 1, the left edge lies 80 left of x.
    double left = xscale > 0 ? o.x - s->xorigin * ax : o.x - (sw - s->xorigin) * ax;
    double top = yscale > 0 ? o.y - s->yorigin * ay : o.y - (sh - s->yorigin) * ay;
    SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(t->pw * (ax / t->scale)),
                  static_cast<float>(t->ph * (ay / t->scale))};
    SDL_Color c = to_sdl(color, alpha);
    int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    if (t->opaque && angle == 0 && (color & 0xFFFFFF) == 0) {
        // An opaque picture tinted black is a black rectangle (a backdrop stretched over the
        // screen): filled, not scaled.
        SDL_FRect area{std::max<float>(dst.x, clip_.x), std::max<float>(dst.y, clip_.y), 0, 0};
        // Cut to the layer by hand, so a backdrop stretched far beyond it costs no more than the
        // visible part.
        area.w = std::min<float>(dst.x + dst.w, clip_.x + clip_.w) - area.x;
        area.h = std::min<float>(dst.y + dst.h, clip_.y + clip_.h) - area.y;
        if (area.w <= 0 || area.h <= 0) return;
        // Full opacity needs no blending and goes to the renderer; otherwise blend_fill is tried,
        // and false from it means that nothing was drawn yet.
        if (c.a == 255 || !blend_fill(area, c)) {
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r_, &area);
        }
        return;
    }
    // Set on every draw, since the texture is shared and still carries the tint of its last use.
    SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->tex, c.a);
    // An opaque texture copied at full opacity needs no blending (half the cost of a copy).
    SDL_SetTextureBlendMode(t->tex, t->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (angle == 0 && flip == 0) {
        // Only the part inside the layer is copied: a picture stretched far past the screen
        // would otherwise be scaled whole.
        const double x0 = std::max<double>(dst.x, clip_.x), x1 = std::min<double>(dst.x + dst.w, clip_.x + clip_.w);
        const double y0 = std::max<double>(dst.y, clip_.y), y1 = std::min<double>(dst.y + dst.h, clip_.y + clip_.h);
        if (x1 <= x0 || y1 <= y0) return;
        // Only a picture that crosses the clip is cut; one wholly inside goes the simple way
        // below.
        if (x0 > dst.x || y0 > dst.y || x1 < dst.x + dst.w || y1 < dst.y + dst.h) {
            const double kx = dst.w / t->pw, ky = dst.h / t->ph;
            // Rounded outwards to whole texels, so no visible part is lost. At kx = 2 with 11
            // pixels cut off, 5.5 becomes texel 5 and the copy starts one pixel before the clip,
            // which SDL trims.
            int sx0 = std::clamp(static_cast<int>(std::floor((x0 - dst.x) / kx)), 0, t->pw);
            int sx1 = std::clamp(static_cast<int>(std::ceil((x1 - dst.x) / kx)), 0, t->pw);
            int sy0 = std::clamp(static_cast<int>(std::floor((y0 - dst.y) / ky)), 0, t->ph);
            int sy1 = std::clamp(static_cast<int>(std::ceil((y1 - dst.y) / ky)), 0, t->ph);
            if (sx1 <= sx0 || sy1 <= sy0) return;
            SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
            // Worked out from the whole texels, not from the clip edge, so the stretch is the same
            // as for the full picture.
            SDL_FRect part{static_cast<float>(dst.x + sx0 * kx), static_cast<float>(dst.y + sy0 * ky),
                           static_cast<float>(src.w * kx), static_cast<float>(src.h * ky)};
            SDL_RenderCopyF(r_, t->tex, &src, &part);
            return;
        }
        SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
    } else {
        // SDL turns about a point given relative to dst, here the sprite's origin. SDL counts
        // clockwise, so the minus sign makes positive angles turn anticlockwise.
        SDL_FPoint centre{static_cast<float>(o.x - left), static_cast<float>(o.y - top)};
        SDL_RenderCopyExF(r_, t->tex, nullptr, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }
}

// Draws a piece of a sprite frame with (x, y) at the piece's corner; the sprite's origin plays no
// part. It uses the plain texture for the layer's scale.
void sdl_canvas::sprite_part(const sprite_def* s, double frame, double left, double top, double w, double h, double x,
                             double y, double xscale, double yscale, int color, double alpha) {
    if (!drawing() || !s || !visible_alpha(alpha)) return;
    if (!finite_all({left, top, w, h, x, y, xscale, yscale}) || xscale == 0 || yscale == 0) return;
    // A part reaching past the image's top or left edge keeps its place on the screen.
    if (left < 0) {
        // With left = -10, w = 50 and xscale = 2, x moves on by 20 and w drops to 40, so the part
        // that exists stays where it would have been.
        x -= left * xscale;
        w += left;
        left = 0;
    }
    if (top < 0) {
        y -= top * yscale;
        h += top;
        top = 0;
    }
    // Cutting at the right and bottom needs no shift, since the corner at x, y does not move.
    w = std::min(w, s->width - left);
    h = std::min(h, s->height - top);
    if (w <= 0 || h <= 0) return;
    const sprite_tex* t = sprite_texture(s, frame);
    if (!t || !t->tex) return;
    SDL_Rect src{static_cast<int>(std::floor(left * t->scale)), static_cast<int>(std::floor(top * t->scale)), 0, 0};
    // Widened to whole texels by floor and ceil, then held inside the texture.
    src.w = std::min(t->pw - src.x, static_cast<int>(std::ceil((left + w) * t->scale)) - src.x);
    src.h = std::min(t->ph - src.y, static_cast<int>(std::ceil((top + h) * t->scale)) - src.y);
    if (src.w <= 0 || src.h <= 0) return;
    double ax = std::fabs(xscale) * sx_, ay = std::fabs(yscale) * sy_;
    SDL_FPoint o = to_out(x, y);
    // Taken from the rounded source, so widening by a texel enlarges the target instead of
    // squeezing the picture.
    double dw = src.w / t->scale * ax, dh = src.h / t->scale * ay;
    // With a negative scale the piece extends to the other side of x or y, so its size is taken
    // off first.
    SDL_FRect dst{static_cast<float>(xscale > 0 ? o.x : o.x - dw), static_cast<float>(yscale > 0 ? o.y : o.y - dh),
                  static_cast<float>(dw), static_cast<float>(dh)};
    SDL_Color c = to_sdl(color, alpha);
    SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->tex, c.a);
    SDL_SetTextureBlendMode(t->tex, t->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0)
        SDL_RenderCopyF(r_, t->tex, &src, &dst);
    else
        SDL_RenderCopyExF(r_, t->tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void sdl_canvas::rect(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) {
    if (!drawing() || !visible_alpha(alpha) || !finite_all({x1, y1, x2, y2})) return;
    // The corners may come in any order; they are sorted before being turned into output pixels.
    SDL_FPoint a = to_out(std::min(x1, x2), std::min(y1, y2));
    SDL_FPoint b = to_out(std::max(x1, x2), std::max(y1, y2));
    SDL_Color c = to_sdl(color, alpha);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    float w = b.x - a.x, h = b.y - a.y;
    if (!outline) {
        // At least one pixel each way, so a thin bar does not vanish at a small scale.
        SDL_FRect r{a.x, a.y, std::max(w, 1.0f), std::max(h, 1.0f)};
        // Only large translucent areas, from 32768 pixels such as 256 by 128, write to the surface
        // directly; smaller ones stay with the renderer, as does any area blend_fill declines.
        if (c.a < 255 && r.w * r.h >= 32768 && blend_fill(r, c)) return;
        SDL_RenderFillRectF(r_, &r);
        return;
    }
    float t = static_cast<float>(std::max(1.0, std::min(sx_, sy_)));
    // The sides would meet or overlap here, so the outline becomes one filled rectangle.
    if (w <= 2 * t || h <= 2 * t) {
        SDL_FRect r{a.x, a.y, std::max(w, t), std::max(h, t)};
        SDL_RenderFillRectF(r_, &r);
        return;
    }
    // The upright sides start below the top strip and stop above the bottom one; shared corners
    // would be blended twice and show darker in a translucent outline.
    SDL_FRect sides[4] = {{a.x, a.y, w, t}, {a.x, b.y - t, w, t}, {a.x, a.y + t, t, h - 2 * t},
                          {b.x - t, a.y + t, t, h - 2 * t}};
    SDL_RenderFillRectsF(r_, sides, 4);
}

// A translucent fill straight on the software renderer's surface: each pixel's channels scaled
// and the colour added, two lanes at a time. The renderer's queued drawing goes out first.
namespace {
// Vectorised: the compiler's cheapest setting leaves this loop scalar.
[[gnu::optimize("O3")]] void blend_row(Uint32* px, int n, Uint32 keep, Uint32 add_rb, Uint32 add_ag) {
    for (int i = 0; i < n; ++i) {
        const Uint32 p = px[i];
        // Each channel has 16 bits of room and keep is at most 256, so 255 * 256 cannot spill into
        // its neighbour. Half a fill of 100 over 200 gives 100 + 50 = 150. As keep and a add up to
        // 256, the sum stays within 255.
        const Uint32 rb = (((p & 0x00FF00FFu) * keep >> 8) & 0x00FF00FFu) + add_rb;
        const Uint32 ag = ((((p >> 8) & 0x00FF00FFu) * keep >> 8) & 0x00FF00FFu) + add_ag;
        px[i] = rb | (ag << 8);
    }
}
}  // namespace

// True means the area is dealt with, even when none of it was visible; false means no pixel was
// changed and the caller must fill it itself.
bool sdl_canvas::blend_fill(const SDL_FRect& area, SDL_Color c) {
    if (!target_) return false;
    SDL_Surface* s = target_();
    if (!s || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
    // Both edges are rounded, not the width, so two areas that share an edge meet without a gap or
    // an overlap.
    SDL_Rect want{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)), 0, 0};
    want.w = static_cast<int>(std::lround(area.x + area.w)) - want.x;
    want.h = static_cast<int>(std::lround(area.y + area.h)) - want.y;
    SDL_Rect bounds{0, 0, s->w, s->h}, on_layer, r;
    // These writes bypass the renderer's clip, so they are held here to the surface and the
    // current layer.
    if (!SDL_IntersectRect(&bounds, &clip_, &on_layer) || !SDL_IntersectRect(&want, &on_layer, &r)) return true;
    // Done before any pixel is written, so that giving up here leaves the caller free to fill the
    // area.
    if (SDL_RenderFlush(r_) != 0) return false;
    // Stretches 0..255 to 0..256: 255 becomes 256 and keep becomes 0, so a full fill leaves
    // nothing of the old pixel.
    const Uint32 a = c.a + (c.a >> 7);  // 0..256
    const Uint32 keep = 256 - a;
    // SDL puts the channels in the surface's own order, so the two-lane sums need not know which
    // byte is red.
    const Uint32 col = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
    const Uint32 add_rb = ((col & 0x00FF00FFu) * a >> 8) & 0x00FF00FFu;
    const Uint32 add_ag = (((col >> 8) & 0x00FF00FFu) * a >> 8) & 0x00FF00FFu;
    for (int y = r.y; y < r.y + r.h; ++y) {
        // Rows are found by pitch, in bytes, because a row can be longer than its visible pixels.
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        blend_row(row + r.x, r.w, keep, add_rb, add_ag);
    }
    return true;
}

// Round shapes cost what a few rectangles cost: the straight parts are filled rectangles, the
// corners quarters of an anti-aliased disc (or ring) texture, painted once per size in white and
// tinted like text. A triangle fan through the software renderer's geometry call blends a whole
// bounding box per triangle and made a dialog's panel cost several frames.
const sdl_canvas::round_tex* sdl_canvas::round_texture(int rx, int ry, int thick) {
    round_key key{rx, ry, thick};
    auto it = rounds_.find(key);
    if (it != rounds_.end()) return &it->second;
    // Empties the whole cache, which ends pointers returned earlier; round_shape uses its pointer
    // before asking for another.
    if (rounds_.size() >= 512) drop_round_textures();  // sizes that pulse do not pile up
    const int w = 2 * rx, h = 2 * ry;
    std::vector<Uint32> px(static_cast<std::size_t>(w) * h);
    // Coverage from 4 x 4 samples a pixel, inside the outer ellipse and outside the inner one.
    const double irx = thick > 0 ? rx - thick : 0, iry = thick > 0 ? ry - thick : 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int in = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // The samples lie at 1/8, 3/8, 5/8 and 7/8 of the pixel, measured from the
                    // centre of the ellipse.
                    double u = (x + (sx + 0.5) / 4 - rx), v = (y + (sy + 0.5) / 4 - ry);
                    if (u * u / (double(rx) * rx) + v * v / (double(ry) * ry) > 1) continue;
                    if (irx > 0 && iry > 0 && u * u / (irx * irx) + v * v / (iry * iry) < 1) continue;
                    ++in;
                }
            // The count becomes the alpha in the top byte: 8 of 16 samples give 127. The colour
            // stays white for tinting.
            px[static_cast<std::size_t>(y) * w + x] = (static_cast<Uint32>(in * 255 / 16) << 24) | 0xFFFFFFu;
        }
    round_tex t;
    t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t.tex) {
        SDL_UpdateTexture(t.tex, nullptr, px.data(), w * 4);
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }
    return &rounds_.emplace(key, t).first->second;
}

void sdl_canvas::drop_round_textures() {
    for (auto& [k, t] : rounds_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    rounds_.clear();
}

// A rectangle with elliptic corners of rx x ry in whole output pixels, filled or as a ring
// `thick` pixels wide.
void sdl_canvas::round_shape(int l, int t, int r, int b, int rx, int ry, int thick, SDL_Color c) {
    const int w = r - l, h = b - t;
    if (w <= 0 || h <= 0) return;
    // Radii are held to half the size, so opposite corners cannot overlap.
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    // A ring too thick to leave a hole is drawn as the filled shape.
    if (thick > 0 && (thick >= rx || thick >= ry || 2 * thick >= w || 2 * thick >= h)) thick = 0;
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_Rect parts[4];
    int n = 0;
    auto add = [&](int x, int y, int pw, int ph) {
        // Empty bands are left out; a circle has no straight parts at all and leaves n at 0.
        // Neither branch adds more than the four that parts can hold.
        if (pw > 0 && ph > 0) parts[n++] = SDL_Rect{x, y, pw, ph};
    };
    if (thick == 0) {
        // Three bands that do not overlap, so a translucent shape has one even tone: 100 by 60
        // with radius 10 gives 80 by 10, 100 by 40 and 80 by 10.
        add(l + rx, t, w - 2 * rx, ry);
        add(l, t + ry, w, h - 2 * ry);
        add(l + rx, b - ry, w - 2 * rx, ry);
    } else {
        add(l + rx, t, w - 2 * rx, thick);
        add(l + rx, b - thick, w - 2 * rx, thick);
        add(l, t + ry, thick, h - 2 * ry);
        add(r - thick, t + ry, thick, h - 2 * ry);
    }
    if (n) SDL_RenderFillRects(r_, parts, n);
    if (rx <= 0 || ry <= 0) return;
    const round_tex* q = round_texture(rx, ry, thick);
    if (!q || !q->tex) return;
    // The cached disc serves all colours, so its tint and alpha are set anew for each shape.
    SDL_SetTextureColorMod(q->tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(q->tex, c.a);
    // Each corner is the matching quarter of the disc; odd sizes leave no gap since the middle
    // parts take what the corners do not.
    const SDL_Rect corners[4][2] = {{{0, 0, rx, ry}, {l, t, rx, ry}},
                                    {{rx, 0, rx, ry}, {r - rx, t, rx, ry}},
                                    {{0, ry, rx, ry}, {l, b - ry, rx, ry}},
                                    {{rx, ry, rx, ry}, {r - rx, b - ry, rx, ry}}};
    for (const auto& k : corners) SDL_RenderCopy(r_, q->tex, &k[0], &k[1]);
}

void sdl_canvas::round_rect(double x1, double y1, double x2, double y2, double radius, int color, double alpha,
                            bool outline) {
    if (!drawing() || !visible_alpha(alpha) || !finite_all({x1, y1, x2, y2, radius})) return;
    SDL_FPoint a = to_out(std::min(x1, x2), std::min(y1, y2));
    SDL_FPoint b = to_out(std::max(x1, x2), std::max(y1, y2));
    double w = b.x - a.x, h = b.y - a.y;
    if (w <= 0 || h <= 0) return;
    double rx = std::clamp(radius * sx_, 0.0, w / 2), ry = std::clamp(radius * sy_, 0.0, h / 2);
    // Corners under half a pixel would not show. rect() gets the original coordinates because it
    // converts them itself.
    if (rx < 0.5 || ry < 0.5) {
        rect(x1, y1, x2, y2, color, alpha, outline);
        return;
    }
    int l = static_cast<int>(std::lround(a.x)), t = static_cast<int>(std::lround(a.y));
    // Each far edge lies at least one pixel beyond the near one, so a sliver does not round away
    // to nothing.
    int r = std::max(l + 1, static_cast<int>(std::lround(b.x))), bo = std::max(t + 1, static_cast<int>(std::lround(b.y)));
    int thick = outline ? static_cast<int>(std::lround(std::max(1.0, std::min(sx_, sy_)))) : 0;
    round_shape(l, t, r, bo, std::max(1, static_cast<int>(std::lround(rx))), std::max(1, static_cast<int>(std::lround(ry))),
                thick, to_sdl(color, alpha));
}

void sdl_canvas::circle(double x, double y, double r, int color, double alpha, bool outline) {
    if (!drawing() || !visible_alpha(alpha) || !finite_all({x, y, r}) || r <= 0) return;
    SDL_FPoint o = to_out(x, y);
    int rx = std::max(1, static_cast<int>(std::lround(r * sx_))), ry = std::max(1, static_cast<int>(std::lround(r * sy_)));
    // The box is made from the rounded radii and not from rounded edges, so a circle keeps its
    // size while it moves by fractions of a pixel.
    int l = static_cast<int>(std::lround(o.x)) - rx, t = static_cast<int>(std::lround(o.y)) - ry;
    int thick = outline ? static_cast<int>(std::lround(std::max(1.0, std::min(sx_, sy_)))) : 0;
    round_shape(l, t, l + 2 * rx, t + 2 * ry, rx, ry, thick, to_sdl(color, alpha));
}

void sdl_canvas::line(double x1, double y1, double x2, double y2, double width, int color, double alpha) {
    if (!drawing() || !visible_alpha(alpha) || !finite_all({x1, y1, x2, y2, width})) return;
    SDL_FPoint a = to_out(x1, y1), b = to_out(x2, y2);
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // The width is scaled by the mean of the two scales and never falls below one output pixel.
    double half = std::max(1.0, width * (sx_ + sy_) / 2) / 2;
    SDL_Color c = to_sdl(color, alpha);
    // A line without length is drawn as a square dot; going on would divide by len below.
    if (len < 1e-6) {
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_FRect r{static_cast<float>(a.x - half), static_cast<float>(a.y - half), static_cast<float>(2 * half),
                    static_cast<float>(2 * half)};
        SDL_RenderFillRectF(r_, &r);
        return;
    }
    if (std::fabs(dx) < 0.01 || std::fabs(dy) < 0.01) {
        // Upright and level lines are rectangles (the round ends add half the width).
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_FRect r{static_cast<float>(std::min(a.x, b.x) - half), static_cast<float>(std::min(a.y, b.y) - half),
                    static_cast<float>(std::fabs(dx) + 2 * half), static_cast<float>(std::fabs(dy) + 2 * half)};
        SDL_RenderFillRectF(r_, &r);
        return;
    }
    // A vector of length `half` at right angles to the line; added to and taken from both ends it
    // gives the four corners.
    float nx = static_cast<float>(-dy / len * half), ny = static_cast<float>(dx / len * half);
    SDL_Vertex v[4] = {{{a.x + nx, a.y + ny}, c, {0, 0}},
                       {{b.x + nx, b.y + ny}, c, {0, 0}},
                       {{b.x - nx, b.y - ny}, c, {0, 0}},
                       {{a.x - nx, a.y - ny}, c, {0, 0}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

// ---- text

bool sdl_canvas::measure_line(const font_pick& p, std::string_view line, metrics& m) {
    // The separators keep different picks apart: face "A1" at size 2 and face "A" at size 12 would
    // otherwise make the same key.
    std::string key = p.face;
    key += '\x1f';
    key += std::to_string(p.size);
    key += '\x1f';
    key.append(line);
    auto it = measures_.find(key);
    if (it != measures_.end()) {
        m = it->second;
        return true;
    }
    TTF_Font* f = fonts_.get(p.face, static_cast<int>(std::lround(p.size)));
    // A failure is not cached, so the font is tried again on the next call; callers then fall back
    // to estimate_.
    if (!f) return false;
    int w = 0, h = 0;
    std::string s(line);
    if (!s.empty() && TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) w = 0;
    // The font was opened at the nearest whole size; measure as at the table's exact size.
    double k = p.size / std::max(1L, std::lround(p.size));
    // A table size of 20.4 opens the font at 20, and k = 1.02 turns a measured 100 into 102.
    m.w = w * k;
    m.line = TTF_FontLineSkip(f) * k;
    measures_.emplace(std::move(key), m);
    return true;
}

// Measures an empty line only for its height. Without a font, estimate_ answers, after taking over
// the current text state.
double sdl_canvas::line_skip(const font_pick& p) {
    metrics m;
    if (measure_line(p, "", m)) return m.line;
    estimate_.state = state;
    return estimate_.text_height("A");
}

// Splits at newlines and, when width is above 0, wraps at spaces. The result has at least one
// line, even for empty text.
std::vector<std::string> sdl_canvas::layout(std::string_view utf8, double width, const font_pick& p) {
    std::vector<std::string> lines;
    auto width_of = [&](const std::string& s) {
        metrics m;
        if (measure_line(p, s, m)) return m.w;
        estimate_.state = state;
        return estimate_.text_width(s);
    };
    std::size_t start = 0;
    while (true) {
        std::size_t nl = utf8.find('\n', start);
        std::string_view para = utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Drops the carriage return of a CR LF pair, which would otherwise be drawn and measured.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (width <= 0) {
            lines.emplace_back(para);
        } else {
            // Word wrap; a word wider than the width keeps a line of its own.
            std::string cur;
            std::size_t i = 0;
            bool any = false;
            // The equal sign lets an empty paragraph through once, so blank lines keep their
            // place; the break after the last word ends the loop.
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                std::string candidate = any ? cur + " " + std::string(word) : std::string(word);
                // `any` lets the first word onto a line whatever its width. With room for five
                // equal letters, "aa bb cc" becomes "aa bb" and "cc".
                if (any && width_of(candidate) > width) {
                    lines.push_back(cur);
                    cur = std::string(word);
                } else {
                    cur = std::move(candidate);
                }
                any = true;
                if (sp == std::string_view::npos) break;
                i = sp + 1;
            }
            lines.push_back(cur);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// The widest line before any scaling, with only the newlines breaking the text.
double sdl_canvas::text_width(std::string_view utf8) {
    font_pick p = pick_font(state.font);
    double w = 0;
    for (const auto& line : layout(utf8, -1, p)) {
        metrics m;
        if (measure_line(p, line, m)) {
            w = std::max(w, m.w);
        } else {
            estimate_.state = state;
            w = std::max(w, estimate_.text_width(line));
        }
    }
    return w;
}

double sdl_canvas::text_height(std::string_view utf8) {
    font_pick p = pick_font(state.font);
    // The same product as `total` in text_ext when no spacing is given, so callers can place text
    // by it.
    return static_cast<double>(layout(utf8, -1, p).size()) * line_skip(p);
}

// Finds or renders one line in white at one pixel size. Stamping last_used on each use is what
// keeps the line from the sweep in end_frame.
sdl_canvas::text_tex* sdl_canvas::line_texture(const font_pick& p, int pixels, const std::string& line) {
    std::string key = p.face;
    key += '\x1f';
    key += std::to_string(pixels);
    key += '\x1f';
    key += line;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.last_used = frame_no_;
        return &it->second;
    }
    text_tex t;
    t.last_used = frame_no_;
    SDL_Surface* s = render_text_surface(fonts_.get(p.face, pixels), line, SDL_Color{255, 255, 255, 255});
    ++text_renders_;
    if (s) {
        t.tex = SDL_CreateTextureFromSurface(r_, s);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
        if (t.tex) {
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        }
    }
    // A line that could not be rendered is stored without a texture, so it is not tried again
    // until the sweep removes it.
    return &texts_.emplace(std::move(key), t).first->second;
}

void sdl_canvas::text(double x, double y, std::string_view utf8, double xscale, double yscale, double angle, int color,
                      double alpha) {
    // The two -1 values stand for the font's own line spacing and for no wrapping.
    text_ext(x, y, utf8, -1, -1, xscale, yscale, angle, color, alpha);
}

// Lays the text out at scale 1, places each line relative to the anchor (x, y), then scales and
// turns about that anchor.
void sdl_canvas::text_ext(double x, double y, std::string_view utf8, double sep, double width, double xscale,
                          double yscale, double angle, int color, double alpha) {
    if (!drawing() || !visible_alpha(alpha) || utf8.empty()) return;
    if (!finite_all({x, y, xscale, yscale, angle}) || xscale == 0 || yscale == 0) return;
    font_pick p = pick_font(state.font);
    std::vector<std::string> lines = layout(utf8, std::isfinite(width) ? width : -1, p);
    double skip = sep >= 0 && std::isfinite(sep) ? sep : line_skip(p);
    double total = static_cast<double>(lines.size()) * skip;
    double hf = halign_frac(state.h), vf = valign_frac(state.v);
    double big = std::max(std::fabs(xscale), std::fabs(yscale));
    // The larger of the two scales picks the size, so the other direction is shrunk rather than
    // stretched and stays sharp.
    int px = render_pixels(p.size * std::max(sx_, sy_) * big, big == 1.0);
    if (px <= 0) return;
    // A size of 24 at a layer scale of 0.5 is rendered at 12 pixels, so k is 2: a texture 50 wide
    // counts as 100 room pixels and lands on 50 output pixels, copied 1:1.
    double k = p.size / px;  // room pixels (at scale 1) per texture pixel
    SDL_FPoint o = to_out(x, y);
    SDL_Color c = to_sdl(color, alpha);
    int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but keeps its index, so the lines after it still move down.
        if (lines[i].empty()) continue;
        text_tex* t = line_texture(p, px, lines[i]);
        if (!t || !t->tex) continue;
        double lw = t->w * k, lh = t->h * k;
        // Each line is aligned by its own width, but all share the height of the block: three
        // lines of 30, centred, start at -45, -15 and 15.
        double u0 = -lw * hf, v0 = static_cast<double>(i) * skip - total * vf;
        // With a negative scale the far end of the line becomes its left edge, hence u0 + lw.
        double left = xscale > 0 ? o.x + u0 * xscale * sx_ : o.x + (u0 + lw) * xscale * sx_;
        double top = yscale > 0 ? o.y + v0 * yscale * sy_ : o.y + (v0 + lh) * yscale * sy_;
        SDL_FRect dst{static_cast<float>(left), static_cast<float>(top),
                      static_cast<float>(lw * std::fabs(xscale) * sx_), static_cast<float>(lh * std::fabs(yscale) * sy_)};
        SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t->tex, c.a);
        if (angle == 0 && flip == 0) {
            SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
        } else {
            // Every line turns about the same anchor, however far it lies from it, so the block
            // turns as one piece.
            SDL_FPoint centre{static_cast<float>(o.x - left), static_cast<float>(o.y - top)};
            SDL_RenderCopyExF(r_, t->tex, nullptr, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
        }
    }
}

}  // namespace engine::sdl

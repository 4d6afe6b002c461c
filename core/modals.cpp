/*
 * Runs and paints the game's three dialogs: a question, a text entry and a notice that can offer a
 * video. An opener creates the dialog and then fills its fields, so work that depends on those
 * fields waits for the first step. Each step advances the fade, counts the input lock and then
 * asks take_press for a touch, which is tested against the same modal_layout rectangles that the
 * drawing code uses. Confirmed text goes to scr_modal_input_apply, while an accepted video offer
 * leaves its kind in the shared game state or grants a smaller reward on the spot.
 */
#include "core/modals.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/modal_input_apply.h"
#include "core/number_format.h"
#include "core/ads_loader.h"
#include "core/save.h"
#include "core/ui_saves.h"
#include "engine/log.h"
#include "engine/numtext.h"

ENGINE_REGISTER_OBJECT(obj_modal_confirm)
ENGINE_REGISTER_OBJECT(obj_modal_input)
ENGINE_REGISTER_OBJECT(obj_modal_reward)

namespace {

// The texts of a box keep clear of its frames: an eighth of its width on each side.
constexpr double text_room = 0.75;


// The counter is raised before it is compared with this, so steps 1 to 25 stay locked and step 26
// is the first that can take a press.
constexpr double lock_steps = 25;

// Palette of the dialogs: a deep violet panel framed in gold, casino style.
constexpr int col_panel = engine::make_color_rgb(30, 20, 52);
constexpr int col_panel_top = engine::make_color_rgb(52, 36, 88);
constexpr int col_gold = engine::make_color_rgb(255, 200, 60);
constexpr int col_gold_dark = engine::make_color_rgb(150, 100, 20);
constexpr int col_green = engine::make_color_rgb(36, 168, 72);
constexpr int col_red = engine::make_color_rgb(204, 44, 44);
constexpr int col_gold_button = engine::make_color_rgb(222, 160, 28);
constexpr int col_field = engine::make_color_rgb(250, 248, 240);
constexpr int col_text_dark = engine::make_color_rgb(30, 24, 40);

// Darkens by scaling each 8-bit channel, with red in the lowest byte. shade(col_green, 0.55) turns
// (36, 168, 72) into (19, 92, 39), since fractions are cut off; the clamp keeps a factor above 1
// from spilling into the next channel.
int shade(int c, double f) {
    auto ch = [&](int shift) {
        double v = ((c >> shift) & 255) * f;
        return static_cast<int>(std::clamp(v, 0.0, 255.0));
    };
    return engine::make_color_rgb(ch(0), ch(8), ch(16));
}
// Moves each channel the fraction t of its way to 255: red 36 with t = 0.45 becomes 36 + 219 *
// 0.45 = 134. There is no clamp, so t has to stay within 0 to 1.
int lighten(int c, double t) {
    auto ch = [&](int shift) {
        double v = (c >> shift) & 255;
        return static_cast<int>(v + (255 - v) * t);
    };
    return engine::make_color_rgb(ch(0), ch(8), ch(16));
}

// Keeps the caller's drawing state: the dialogs draw last, but the state carries into the next
// frame's first drawer.
struct state_guard {
    // Held by reference, so the canvas must outlive the guard. The destructor restores the state
    // on every way out, including the early return of the plain notice.
    engine::canvas& c;
    engine::draw_state saved;
    explicit state_guard(engine::canvas& cv) : c(cv), saved(cv.state) {}
    ~state_guard() { c.state = saved; }
};

void remove_dialog(engine::instance& i) { i.destroy(); }

// The loader ignores the request while a video is loading or loaded.
void request_rewarded_video() { scr_admob_request_load(game(), "rewarded"); }

}  // namespace

// ---------------------------------------------------------------- layout

modal_layout::modal_layout() : wg(engine::runtime::gui_width), hg(engine::runtime::gui_height) {}

// On a 1000 x 2000 layer the box is 880 wide and 760 high, or 840 high for the input dialog.
// Buttons are placed as fractions of it, so changing these factors moves both what is drawn and
// what can be touched.
modal_rect modal_layout::box(bool input_dialog) const {
    return {cx(), cy(), 0.88 * wg, (input_dialog ? 0.42 : 0.38) * hg};
}
namespace {
// A part of the dialog's box: centred `dx` box widths right of the middle, `fy` box heights down,
// `fw` x `fh` box widths and heights large.
modal_rect box_part(const modal_layout& l, bool input_dialog, double dx, double fy, double fw, double fh) {
    // With the 880 x 760 box above, whose top is at 620, confirm_si gets its centre at 500 - 0.22
    // * 880 = 306.4 across and 620 + 0.72 * 760 = 1167.2 down, and a size of 334.4 x 167.2. The
    // flag must match the dialog being laid out, as it decides the box height.
    const modal_rect b = l.box(input_dialog);
    return {l.cx() + dx * b.w, b.top() + fy * b.h, fw * b.w, fh * b.h};
}
}  // namespace

// The two buttons mirror each other: each reaches from 0.03 to 0.41 box widths off the middle,
// which leaves a gap of 6% of the box between them.
modal_rect modal_layout::confirm_si() const { return box_part(*this, false, -0.22, 0.72, 0.38, 0.22); }
modal_rect modal_layout::confirm_no() const { return box_part(*this, false, 0.22, 0.72, 0.38, 0.22); }
modal_rect modal_layout::input_field() const { return box_part(*this, true, 0, 0.42, 0.8, 0.2); }
modal_rect modal_layout::input_ok() const { return box_part(*this, true, -0.22, 0.78, 0.36, 0.2); }
modal_rect modal_layout::input_cancel() const { return box_part(*this, true, 0.22, 0.78, 0.36, 0.2); }
modal_rect modal_layout::reward_no_gracias() const { return box_part(*this, false, 0, 0.86, 0.4, 0.12); }
modal_rect modal_layout::reward_ver_video() const { return box_part(*this, false, 0, 0.63, 0.72, 0.2); }
// The margin is larger than the 8 px by which the drawn button swells, so the pulsing edge always
// stays inside the touch area.
modal_rect modal_layout::reward_ver_video_hit() const { return reward_ver_video().grown(12); }
// Used for drawing only: a plain notice closes on a press anywhere.
modal_rect modal_layout::notice_ok() const { return box_part(*this, false, 0, 0.74, 0.36, 0.16); }

// ---------------------------------------------------------------- common behaviour

void modal_dialog::on_create() { persistent = true; }

// The backdrop is full after 19 steps and the content after about 20, so the dialog is completely
// visible before the lock opens on step 26.
void modal_dialog::fade_in() {
    alpha_bg = std::min(0.75, alpha_bg + 0.04);
    alpha_content = std::min(1.0, alpha_content + 0.05);
    anim_timer += 1;
}

// Has to run before take_press in a step, or the first usable press comes one step later.
void modal_dialog::count_lock() {
    delay += 1;
    if (delay > lock_steps) puede_tocar = true;
}

// Fills gx and gy only when it returns true; callers pass them uninitialised and must leave on
// false. The touch is marked as used wherever it landed, so a tap beside the buttons does not
// reach the machine selector either.
bool modal_dialog::take_press(double& gx, double& gy) {
    if (!puede_tocar) return false;
    auto& gm = game();
    if (!gm.input.ptr.pressed) return false;
    gx = gm.input.ptr.gui_x;
    gy = gm.input.ptr.gui_y;
    gm.g._sel_touch_prev = true;
    gm.g._sel_touch_consumed = true;
    gm.g._last_seleccion_time = gm.clock.running_ms();
    return true;
}

void modal_dialog::modal_fields(engine::field_visitor& v) {
    v.num("alpha_bg", alpha_bg);
    v.num("alpha_content", alpha_content);
    v.num("anim_timer", anim_timer);
    v.num("delay", delay);
    v.flag("puede_tocar", puede_tocar);
}

void modal_dialog::draw_backdrop(engine::canvas& c) const {
    modal_layout L;
    c.rect(0, 0, L.wg, L.hg, engine::c_black, alpha_bg, false);
}

namespace {

// The panel of a dialog box, painted once per box size as a sprite: its shadow, body, glow and
// gold frame are some twenty translucent layers as large as the box, too many to blend every
// frame. Sprite coordinates start at the box's top left; the shadow reaches past its right and
// bottom edges.
constexpr double panel_radius = 56, shadow_right = 18, shadow_below = 36;

// Paints from back to front in box units: shadow, body, glow, highlight, frame. The order matters
// because the later layers are blended over the earlier ones.
void paint_panel(engine::image& img, double w, double h, int outlines) {
    using engine::from_bgr;
    const double r = panel_radius;
    auto a = [](double f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0, 1.0) * 255)); };
    // Four shadow layers lie 18, 24, 30 and 36 down and half as far to the right. The last one
    // reaches 18 right and 36 below, which is what shadow_right and shadow_below reserve; change
    // them together or the shadow is cut off.
    for (int i = 0; i < 4; ++i) {
        double off = 18 + 6 * i;
        img.fill_round_rect(off * 0.5, off, w, h, r + off * 0.5, from_bgr(engine::c_black, a(0.16)));
    }
    img.fill_round_rect(0, 0, w, h, r, from_bgr(col_panel));
    // A lighter glow under the title, fading out downward, gives the panel some depth.
    for (int i = 0; i < 8; ++i) {
        double bottom = h * (0.12 + 0.03 * i);
        img.fill_round_rect(10, 10, w - 20, bottom - 10, r - 10, from_bgr(col_panel_top, a(0.12)));
    }
    img.fill_round_rect(10, 10, w - 20, 16, 16, from_bgr(engine::c_white, a(0.06)));
    // Gold frame: each outline a few pixels thick, spaced apart; a line is at least one pixel.
    const double line = std::max(1.0, 1.0 / img.scale());
    // Outlines start 6, 22 and 38 units in. The first is solid and five lines thick, the others
    // three lines and slightly translucent.
    for (int k = 0; k < outlines; ++k) {
        double inset = 6 + k * 16;
        int col = (k == 0) ? col_gold : (k == 1 ? col_gold_dark : col_gold);
        for (int t = 0; t < (k == 0 ? 5 : 3); ++t) {
            double in = inset + t;
            // The radius shrinks with the inset so that the corners stay concentric. Three
            // outlines go down to 56 - 40 = 16; the floor of 8 would matter from a fourth one on.
            img.stroke_round_rect(in, in, w - 2 * in, h - 2 * in, std::max(8.0, r - in), line,
                                  from_bgr(col, a(k == 0 ? 1.0 : 0.8)));
        }
    }
}

const engine::sprite_def* panel_sprite(const modal_rect& b, int outlines) {
    const int w = static_cast<int>(std::lround(b.w)), h = static_cast<int>(std::lround(b.h));
    // The name is the cache key and holds everything the painting depends on, for example
    // "modal_panel_880x760_2". Any new input to paint_panel must go into it, or a panel painted
    // with other values would be reused.
    const std::string name = "modal_panel_" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(outlines);
    if (const auto* s = engine::find_sprite(name)) return s;
    engine::sprite_def d;
    d.name = name;
    d.width = w + static_cast<int>(shadow_right);
    d.height = h + static_cast<int>(shadow_below);
    d.mask = engine::mask_shape::none;
    // Captures copies, because the painter is stored in the definition and can run after this call
    // has returned.
    d.paint = [w, h, outlines](engine::image& img, int) { paint_panel(img, w, h, outlines); };
    return &engine::register_sprite(std::move(d));
}

}  // namespace

void modal_dialog::draw_panel(engine::canvas& c, const modal_rect& b, int outlines) const {
    // One alpha fades the finished picture as a whole, so the layers inside the panel do not show
    // through each other during the fade.
    c.sprite(panel_sprite(b, outlines), 0, b.left(), b.top(), 1, 1, 0, engine::c_white, alpha_content);
}

// Builds the button from back to front: drop shadow, dark rim, face, gloss, outline, label.
void modal_dialog::draw_button(engine::canvas& c, const modal_rect& r, int base, const std::string& label,
                               double pref_scale) const {
    const double a = alpha_content;
    const double rad = std::min(r.h * 0.45, 48.0);
    c.round_rect(r.left() + 4, r.top() + 12, r.right() + 4, r.bottom() + 12, rad, engine::c_black, a * 0.45, false);
    c.round_rect(r.left(), r.top(), r.right(), r.bottom(), rad, shade(base, 0.55), a, false);
    // The face stops 8 px above the rim's bottom but only 4 px below its top, and the thicker dark
    // edge underneath makes the button look raised.
    c.round_rect(r.left() + 5, r.top() + 4, r.right() - 5, r.bottom() - 8, rad - 4, base, a, false);
    // Glossy upper half.
    c.round_rect(r.left() + 14, r.top() + 10, r.right() - 14, r.cy - 2, rad - 10, lighten(base, 0.45), a * 0.45,
                 false);
    for (int t = 0; t < 3; ++t)
        c.round_rect(r.left() + t, r.top() + t, r.right() - t, r.bottom() - t, rad - t, shade(base, 0.35), a, true);
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    c.state.alpha = a;
    c.state.color = engine::c_black;
    const double limit = 0.88 * r.w;
    // The shadow takes its scale from the same preferred size, minimum and limit that are passed
    // to scr_draw_text_fit below. Change both together, or the shadow no longer matches the label.
    double s = text_fit_scale(c.text_width(label), pref_scale, 1, limit);
    c.text(r.cx + 3, r.cy - 1, label, s, s, 0, shade(base, 0.3), a * 0.8);
    c.state.color = engine::c_white;
    scr_draw_text_fit(c, r.cx, r.cy - 4, label, pref_scale, 1, limit);
}

void modal_dialog::draw_title(engine::canvas& c, double x, double y, const std::string& text, double fit) const {
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    double s = text_fit_scale(c.text_width(text), 1.5, 0.2, fit);
    c.text(x + 4, y + 5, text, s, s, 0, engine::c_black, alpha_content * 0.7);
    c.text(x, y, text, s, s, 0, col_gold, alpha_content);
}

// ---------------------------------------------------------------- confirm

void obj_modal_confirm::on_step() {
    fade_in();
    count_lock();
    double px, py;
    if (!take_press(px, py)) return;
    modal_layout L;
    // A press outside the box leaves the dialog open, though take_press has already used it up.
    if (!L.box(false).contains(px, py)) return;
    if (L.confirm_si().contains(px, py)) {
        auto& gm = game();
        // Any other kind, and "url_open" with an empty address, falls through to the removal
        // below: "SI" then only closes the dialog.
        if (callback_kind == "salir_juego") {
            // Leaving from the menu: the balance and its backup are on disk before the game ends.
            scr_save_saldo(gm);
            scr_save_atomic_backup(gm);
            gm.end_game();
        } else if (callback_kind == "url_open" && !url_target.empty()) gm.open_url(url_target);
        remove_dialog(*this);
        return;
    }
    if (L.confirm_no().contains(px, py)) remove_dialog(*this);
}

void obj_modal_confirm::on_draw_gui(engine::canvas& c) {
    state_guard keep(c);
    modal_layout L;
    modal_rect b = L.box(false);
    draw_backdrop(c);
    draw_panel(c, b, 2);
    // A gold medallion with a question mark crowns the question.
    const double mx = b.cx, my = b.top() + 0.15 * b.h;
    c.circle(mx + 4, my + 8, 74, engine::c_black, alpha_content * 0.4, false);
    c.circle(mx, my, 74, col_gold_dark, alpha_content, false);
    c.circle(mx, my, 64, col_gold, alpha_content, false);
    c.circle(mx - 18, my - 22, 20, lighten(col_gold, 0.6), alpha_content * 0.6, false);
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    c.text(mx, my + 2, "?", 1.8, 1.8, 0, col_panel, alpha_content);
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    const double s = 1.15;
    // The wrap width is divided by the scale because the text is enlarged afterwards: for an 880
    // wide box, 660 / 1.15 = 573.9 unscaled units become 660 on screen.
    c.text_ext(b.cx, b.top() + 0.36 * b.h, mensaje, -1, text_room * b.w / s, s, s, 0, engine::c_white, alpha_content);
    draw_button(c, L.confirm_si(), col_green, "SI");
    draw_button(c, L.confirm_no(), col_red, "NO");
}

void obj_modal_confirm::fields(engine::field_visitor& v) {
    modal_fields(v);
    v.text("mensaje", mensaje);
    v.text("callback_kind", callback_kind);
    v.text("url_target", url_target);
}

// ---------------------------------------------------------------- input

void obj_modal_input::sync_text() {
    // A reference to the game's own typing buffer, so the write further down changes what the next
    // key is added to.
    auto& buf = game().keyboard_string();
    std::string t = engine::strip_control(buf);
    // Zero or a negative max_length gives a limit of 0: the text then stays empty and can never be
    // confirmed. The test also keeps a negative value out of the unsigned conversion.
    std::size_t limit = max_length > 0 ? static_cast<std::size_t>(max_length) : 0;
    if (engine::utf8_length(t) > limit) t = engine::utf8_truncate(t, limit);
    // Writing the cleaned text back keeps surplus characters from piling up unseen: with a limit
    // of 4, "12345" becomes "1234" in the buffer as well as in text_input.
    if (t != buf) buf = t;
    text_input = t;
}

void obj_modal_input::confirm() {
    // Applied before the removal, while the fields are still in use. A rejected number opens its
    // notice from in here, and this dialog closes all the same.
    scr_modal_input_apply(result_target, text_input, source_id);
    game().keyboard_hide();
    remove_dialog(*this);
}

void obj_modal_input::on_step() {
    fade_in();
    // The keyboard is started here and not in on_create, because open_modal_input sets
    // default_value and kbv_type only after the object has been created.
    if (!started_) {
        started_ = true;
        game().keyboard_string() = default_value;
        game().keyboard_show(static_cast<int>(kbv_type));
    }
    // Runs during the lock too, so what is typed while the dialog fades in already shows.
    sync_text();
    count_lock();
    double px, py;
    if (!take_press(px, py)) return;
    modal_layout L;
    // Tapping the field brings the keyboard up again. The text typed so far stays, since
    // default_value is loaded on the first step only.
    if (L.input_field().contains(px, py)) {
        game().keyboard_hide();
        game().keyboard_show(static_cast<int>(kbv_type));
        return;
    }
    // With an empty text "OK" does nothing and the dialog stays open.
    if (L.input_ok().contains(px, py) && !text_input.empty()) {
        confirm();
        return;
    }
    if (L.input_cancel().contains(px, py)) {
        game().keyboard_hide();
        remove_dialog(*this);
    }
}

void obj_modal_input::on_key_release(engine::key k) {
    // The return key of a desktop keyboard confirms as "OK" does, under the same lock.
    if (k != engine::key::enter || !started_ || !puede_tocar || removed()) return;
    // Picks up characters that reached the buffer after the last step, so that the confirmed text
    // is complete.
    sync_text();
    if (!text_input.empty()) confirm();
}

void obj_modal_input::on_draw_gui(engine::canvas& c) {
    state_guard keep(c);
    modal_layout L;
    modal_rect b = L.box(true);
    draw_backdrop(c);
    draw_panel(c, b, 3);
    draw_title(c, b.cx, b.top() + 0.19 * b.h, titulo, text_room * b.w);

    modal_rect f = L.input_field();
    const double a = alpha_content;
    c.round_rect(f.left() + 4, f.top() + 8, f.right() + 4, f.bottom() + 8, 34, engine::c_black, a * 0.4, false);
    c.round_rect(f.left(), f.top(), f.right(), f.bottom(), 34, col_gold_dark, a, false);
    c.round_rect(f.left() + 6, f.top() + 6, f.right() - 6, f.bottom() - 6, 30, col_field, a, false);
    c.round_rect(f.left() + 6, f.top() + 6, f.right() - 6, f.top() + 30, 20, engine::make_color_rgb(214, 210, 200),
                 a * 0.5, false);
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    // Thirty steps on, thirty steps off, as anim_timer grows by 1 a step.
    const bool caret = std::fmod(anim_timer, 60) < 30;
    // The caret is drawn apart so that the text does not jump as it blinks.
    double s = text_fit_scale(c.text_width(text_input + "|"), 1.4, 0.3, 0.9 * f.w);
    double tw = c.text_width(text_input) * s;
    c.text(f.cx, f.cy, text_input, s, s, 0, col_text_dark, a);
    // The text is centred, so its right end lies tw / 2 from the middle. With tw = 400 and s = 1.4
    // the caret stands 200 + 14 = 214 to the right.
    if (caret) c.text(f.cx + tw / 2 + 10 * s, f.cy, "|", s, s, 0, col_text_dark, a);

    draw_button(c, L.input_ok(), col_green, "OK");
    draw_button(c, L.input_cancel(), col_red, "CANCELAR");
}

void obj_modal_input::fields(engine::field_visitor& v) {
    modal_fields(v);
    v.text("titulo", titulo);
    v.text("default_value", default_value);
    v.text("result_target", result_target);
    v.num("max_length", max_length);
    v.num("kbv_type", kbv_type);
    // The visitor works on doubles, so the id passes through one and is written back in case the
    // visitor changed it. Ids up to 2^53 survive this exactly.
    double src = static_cast<double>(source_id);
    v.num("source_id", src);
    source_id = static_cast<std::int64_t>(src);
    v.text("text_input", text_input);
}

// ---------------------------------------------------------------- notice / video offer

void modal_fallback_grant(const std::string& kind) {
    auto& gm = game();
    // "daily_2x" gets the same 200 as "daily" here. A kind that matches none of these tests grants
    // nothing.
    const bool coins = kind == "monedas" || kind == "daily" || kind == "daily_2x";
    const bool daily = kind == "daily" || kind == "daily_2x";
    if (coins) {
        gm.g.saldo += 200;
        scr_save_saldo(gm);
    }
    // Half as much again, with halves rounded away from zero: 75 becomes 112.5 and then 113. A win
    // of 0 stays 0.
    if (kind == "duplicar") gm.g.ganado = std::round(gm.g.ganado * 1.5);
    if (daily) {
        // Storing today's day number records the daily bonus as taken, and the panel is told in
        // the same go so that both agree.
        scr_save_daily_bonus_day(static_cast<double>(gm.clock.now().day_number()));
        daily_panel_claimed(gm);
    }
}

void obj_modal_reward::on_create() {
    // The base version makes the dialog persistent; without this call it would not outlive a room
    // change.
    modal_dialog::on_create();
    // Asked for even by a plain notice, because reward_type is not filled in yet at this point.
    request_rewarded_video();
}

void obj_modal_reward::on_step() {
    fade_in();
    // Once a video has been started the dialog only counts down and takes no more presses, so a
    // second tap cannot start another. Set to 3 at the press, the counter reaches 0 on the third
    // step after it, and the dialog goes.
    if (_destroying) {
        if (*_destroying > 0) *_destroying -= 1;
        if (*_destroying <= 0) remove_dialog(*this);
        return;
    }
    count_lock();
    double px, py;
    if (!take_press(px, py)) return;
    modal_layout L;
    modal_rect b = L.box(false);
    engine::debug("MODAL >> Click en ty=" + engine::num_text(py) + " tx=" + engine::num_text(px) +
                  " by1=" + engine::num_text(b.top()) + " by2=" + engine::num_text(b.bottom()) +
                  " cy=" + engine::num_text(L.cy()));
    // A plain notice closes wherever the press lands, even outside its box; the video offer reacts
    // to its two buttons only.
    if (reward_type.empty()) {
        remove_dialog(*this);
        return;
    }
    if (L.reward_no_gracias().contains(px, py)) {
        engine::debug("MODAL >> No gracias tocado");
        remove_dialog(*this);
        return;
    }
    if (L.reward_ver_video_hit().contains(px, py)) {
        auto& gm = game();
        const bool can_show = gm.ads().is_loaded(engine::ad_kind::rewarded);
        engine::debug(std::string("MODAL >> VER VIDEO tocado, can_show=") + engine::bool_text(can_show) +
                      " type=" + reward_type);
        if (can_show) {
            // Set before show() so that the kind of reward is already in place when the video
            // starts.
            gm.g.reward_pending = reward_type;
            gm.ads().show(engine::ad_kind::rewarded);
            // The loaded video is used up by showing it, so the flag is taken back.
            gm.g._rewarded_loaded = false;
            engine::debug("MODAL >> Video rewarded solicitado");
            _destroying = 3;
        } else {
            engine::debug("MODAL >> Fallback: dando reward gratis");
            // No video is ready: the player gets the smaller reward at once instead of waiting,
            // and the dialog closes in this same step.
            modal_fallback_grant(reward_type);
            remove_dialog(*this);
        }
    }
}

void obj_modal_reward::on_draw_gui(engine::canvas& c) {
    state_guard keep(c);
    modal_layout L;
    modal_rect b = L.box(false);
    draw_backdrop(c);
    draw_panel(c, b, 3);
    draw_title(c, b.cx, b.top() + 0.16 * b.h, titulo, text_room * b.w);

    const double a = alpha_content;
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    const double ty = b.top() + (reward_type.empty() ? 0.42 : 0.37) * b.h;
    const double limit = text_room * b.w;
    // One line when it fits, a little smaller if need be; wrapped otherwise.
    const double one_line = text_fit_scale(c.text_width(subtitulo), 1.05, 0.8, limit);
    // The scale does not go below its floor of 0.8, so a long text can still be too wide at it;
    // such a text is wrapped instead.
    if (c.text_width(subtitulo) * one_line <= limit) {
        c.text(b.cx, ty, subtitulo, one_line, one_line, 0, engine::c_white, a);
    } else {
        const double s = 0.95;
        c.text_ext(b.cx, ty, subtitulo, -1, limit / s, s, s, 0, engine::c_white, a);
    }

    if (reward_type.empty()) {
        draw_button(c, L.notice_ok(), col_gold_button, "OK");
        return;
    }
    // Swings between 0 and 8 px on each side, about once every 52 steps.
    const double swell = 8 * (0.5 + 0.5 * std::sin(anim_timer * 0.12));
    draw_button(c, L.reward_ver_video().grown(swell), col_green, "VER VIDEO", 1.7);
    modal_rect ng = L.reward_no_gracias();
    c.state.font = "new_font";
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    // Keeps the refusal between 25% and 65% opacity, at half the pace of the main button.
    const double pulse = 0.45 + 0.2 * std::sin(anim_timer * 0.06);
    c.state.color = engine::make_color_rgb(190, 186, 200);
    c.state.alpha = a * pulse;
    scr_draw_text_fit(c, ng.cx, ng.cy, "No gracias", 1.0, 0.6, 0.88 * ng.w);
}

void obj_modal_reward::fields(engine::field_visitor& v) {
    modal_fields(v);
    v.text("titulo", titulo);
    v.text("subtitulo", subtitulo);
    v.text("reward_type", reward_type);
    v.opt_num("_destroying", _destroying);
}

// ---------------------------------------------------------------- openers

obj_modal_reward& open_modal_reward(const std::string& titulo, const std::string& subtitulo,
                                    const std::string& reward_type) {
    // on_create has already run with the default fields when create returns, so nothing in it may
    // rely on the values set below.
    auto& d = game().create<obj_modal_reward>(0, 0, modal_depth);
    d.titulo = titulo;
    d.subtitulo = subtitulo;
    d.reward_type = reward_type;
    return d;
}

obj_modal_confirm& open_modal_confirm(const std::string& mensaje, const std::string& callback_kind,
                                      const std::string& url_target) {
    auto& d = game().create<obj_modal_confirm>(0, 0, modal_depth);
    d.mensaje = mensaje;
    d.callback_kind = callback_kind;
    d.url_target = url_target;
    return d;
}

obj_modal_input& open_modal_input(const std::string& titulo, const std::string& default_value,
                                  const std::string& result_target, int max_length, int kbv_type,
                                  std::int64_t source_id) {
    auto& d = game().create<obj_modal_input>(0, 0, modal_depth);
    d.titulo = titulo;
    d.default_value = default_value;
    d.result_target = result_target;
    d.max_length = max_length;
    d.kbv_type = kbv_type;
    // Lets the effect check that the opener still exists when the text is confirmed. With 0 a
    // bonus code is not sent, and a bet percentage is stored without placing a bet.
    d.source_id = source_id;
    return d;
}

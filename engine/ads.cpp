/*
 * Simulates an advert service one frame at a time. Requests change state and set countdowns;
 * update() runs those down, queues the outcomes in out_ and then hands the queue to the caller. A
 * full-screen advert goes from load() through update() to show(), and ends in finish_show(),
 * reached by a press on the close button or by close_now(). Its closing events go out through
 * update(), after which take_resume() can report the return to the app. Expiry is measured against
 * frame_, so set_frame() has to keep that moving.
 */
#include "engine/ads.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// An unknown word returns false and leaves out as it was, so the caller's default survives.
bool parse_ads_mode(const std::string& s, ads_mode& out) {
    if (s == "fill") out = ads_mode::fill;
    else if (s == "fail") out = ads_mode::fail;
    else if (s == "slow") out = ads_mode::slow;
    else if (s == "none") out = ads_mode::none;
    else return false;
    return true;
}

namespace {
// These three tables are indexed by the numeric value of ad_kind, so their order must follow the
// enum.
constexpr ad_callback loaded_cb[3] = {ad_callback::interstitial_loaded, ad_callback::rewarded_loaded,
                                      ad_callback::app_open_loaded};
constexpr ad_callback failed_cb[3] = {ad_callback::interstitial_failed, ad_callback::rewarded_failed,
                                      ad_callback::app_open_failed};
constexpr ad_callback dismissed_cb[3] = {ad_callback::interstitial_dismissed, ad_callback::rewarded_dismissed,
                                         ad_callback::app_open_dismissed};
// Shared by the drawing and the press test, which must agree on the button's size.
constexpr double close_r = 80;
}  // namespace

simulated_ads::simulated_ads(ads_mode mode) : mode_(mode) {}

// Replaces whatever outcomes were still waiting; a load already under way keeps the one it took.
void simulated_ads::script(ad_kind k, std::vector<outcome> outcomes) {
    auto& q = k_[static_cast<int>(k)].script;
    q.assign(outcomes.begin(), outcomes.end());
}

void simulated_ads::initialize() {
    if (initialized_ || init_requested_) return;
    init_requested_ = true;
    if (mode_ == ads_mode::none) return;  // no service: it never answers
    // With no delay the state changes at once, but the event still waits in the queue for
    // update(). A negative delay leaves the service waiting for complete_init().
    if (init_delay_ == 0) complete_init();
    else if (init_delay_ > 0) init_left_ = init_delay_;
}

void simulated_ads::complete_init() {
    if (initialized_) return;
    initialized_ = true;
    init_left_ = -1;
    out_.push_back(ad_event{ad_callback::initialized});
}

void simulated_ads::banner_create(int, bool) {
    banner_ = true;  // a second create replaces the banner: still one
    banner_visible_ = true;
}
void simulated_ads::banner_show() {
    if (banner_) banner_visible_ = true;
}
void simulated_ads::banner_hide() { banner_visible_ = false; }

void simulated_ads::load(ad_kind k) {
    int i = static_cast<int>(k);
    // Counted before the check below, so the counters include calls refused because a load was
    // running.
    ++loads_[i];
    load_frames[i].push_back(frame_);
    kind_state& s = k_[i];
    if (s.loading) return;  // one load at a time per kind
    outcome o;
    // A scripted outcome is used up just by a load that really starts.
    if (!s.script.empty()) {
        o = s.script.front();
        s.script.pop_front();
    } else {
        switch (mode_) {
        case ads_mode::fill: o = {true, 30}; break;
        case ads_mode::slow: o = {true, 600}; break;
        case ads_mode::fail: o = {false, 30}; break;
        case ads_mode::none: o = {true, -1}; break;
        }
    }
    s.loading = true;
    // Starting a new load gives up an advert that was ready, so is_loaded() is false until the new
    // one arrives.
    s.loaded = false;
    s.will_fill = o.fill;
    // At least one frame, so the answer comes from update() and not from inside load(). Any
    // negative count becomes -1, which the countdown skips: the kind then stays loading.
    s.left = o.frames < 0 ? -1 : std::max(1, o.frames);
}

bool simulated_ads::is_loaded(ad_kind k) const {
    const kind_state& s = k_[static_cast<int>(k)];
    if (!s.loaded) return false;
    // Loaded at frame 100 with an expiry of 50, an advert is good at frame 149 and gone at 150.
    return expiry_ < 0 || frame_ - s.loaded_at < expiry_;
}

bool simulated_ads::show(ad_kind k) {
    if (showing_ || !is_loaded(k)) return false;
    int i = static_cast<int>(k);
    // Showing spends the advert, so the kind needs another load() before it can be shown again.
    k_[i].loaded = false;
    ++shows_[i];
    show_frames[i].push_back(frame_);
    showing_ = k;
    show_left_ = std::max(0, show_frames_);
    return true;
}

void simulated_ads::finish_show() {
    if (!showing_) return;
    // The kind is read before the reset, because an empty optional must not be dereferenced.
    int i = static_cast<int>(*showing_);
    bool rewarded = *showing_ == ad_kind::rewarded;
    showing_.reset();
    // Only a watched video pays: the close button appears once the countdown is over.
    if (rewarded && reward_first_) out_.push_back(ad_event{ad_callback::reward_earned});
    out_.push_back(ad_event{dismissed_cb[i]});
    if (rewarded && !reward_first_) out_.push_back(ad_event{ad_callback::reward_earned});
    if (resume_after_close_) resume_pending_ = true;
}

bool simulated_ads::take_resume() {
    // Only once the close's callbacks have gone out, so the resume comes behind them.
    if (!resume_pending_ || !out_.empty()) return false;
    resume_pending_ = false;
    return true;
}

// Ignores the countdown, unlike pointer(), so a rewarded advert pays even with frames left.
void simulated_ads::close_now() { finish_show(); }

void simulated_ads::update(const std::function<void(ad_event)>& emit) {
    if (init_requested_ && !initialized_ && init_left_ > 0 && --init_left_ == 0) complete_init();
    for (int i = 0; i < 3; ++i) {
        kind_state& s = k_[i];
        // A load of 30 frames is answered by the 30th update() after it; a count of -1 fails the
        // first test and is left alone.
        if (s.loading && s.left > 0 && --s.left == 0) {
            s.loading = false;
            if (s.will_fill) {
                s.loaded = true;
                s.loaded_at = frame_;
                out_.push_back(ad_event{loaded_cb[i]});
            } else {
                out_.push_back(ad_event{failed_cb[i]});
            }
        }
        if (s.loaded && expiry_ >= 0 && frame_ - s.loaded_at >= expiry_) s.loaded = false;  // expired quietly
    }
    // Runs before the events go out, so an advert shown from inside a callback keeps its full
    // countdown until the next update().
    if (showing_ && show_left_ > 0) --show_left_;
    while (!out_.empty()) {
        // Copied and removed before the call, so a callback may itself queue events; the loop
        // sends those in the same update(). Without a receiver the queue is emptied all the same.
        ad_event e = out_.front();
        out_.pop_front();
        if (emit) emit(e);
    }
}

bool simulated_ads::in_close_button(double gx, double gy) const {
    // The same centre as in draw_overlay(), using the width last drawn. The area is a square
    // reaching 10 beyond the circle: on a 1200 layer, x from 980 to 1160.
    double cx = layer_w_ - 130, cy = 190;
    return std::fabs(gx - cx) <= close_r + 10 && std::fabs(gy - cy) <= close_r + 10;
}

void simulated_ads::pointer(bool pressed, double gui_x, double gui_y) {
    if (!showing_ || !pressed || show_left_ > 0) return;
    if (in_close_button(gui_x, gui_y)) finish_show();
}

void simulated_ads::draw_overlay(canvas& c, int layer_w, int layer_h) {
    // Kept even when nothing is drawn, since the press test places the button by this width.
    layer_w_ = layer_w;
    layer_h_ = layer_h;
    if (!showing_ && !banner_visible()) return;
    const draw_state saved = c.state;  // the game's drawing state must survive the overlay
    c.state.font = "";
    c.state.h = halign::center;
    c.state.v = valign::middle;
    const double w = layer_w, h = layer_h;
    const int gold = make_color_rgb(240, 190, 60), ink = make_color_rgb(24, 26, 38);

    // A full-screen advert hides the banner, so the strip is drawn just when none is showing.
    if (!showing_) {
        // Banner: a strip at the foot of the layer.
        double top = h - 150;
        c.rect(0, top, w, h, ink, 0.96, false);
        c.rect(0, top, w, top + 6, gold, 1, false);
        c.round_rect(30, top + 28, 150, top + 122, 14, gold, 1, false);
        c.text(90, top + 75, "AD", 1.0, 1.0, 0, ink, 1);
        c.text(w / 2 + 60, top + 52, "ANUNCIO", 1.2, 1.2, 0, c_white, 1);
        c.text(w / 2 + 60, top + 106, "Publicidad de prueba", 1.0, 1.0, 0, make_color_rgb(170, 170, 190), 1);
        c.state = saved;
        return;
    }

    // Full-screen placeholder over both layers.
    c.rect(0, 0, w, h, c_black, 0.93, false);
    const int panel = make_color_rgb(34, 40, 66), panel_hi = make_color_rgb(48, 56, 92);
    double pw = w * 0.8, ph = h * 0.42, px = (w - pw) / 2, py = h * 0.24;
    c.round_rect(px + 12, py + 16, px + pw + 12, py + ph + 16, 40, c_black, 0.65, false);  // shadow
    c.round_rect(px, py, px + pw, py + ph, 40, panel, 1, false);
    c.round_rect(px + 14, py + 14, px + pw - 14, py + ph * 0.35, 30, panel_hi, 0.6, false);  // sheen
    // Four outlines, each one unit further in with a radius one smaller, add up to a thick border.
    for (int k = 0; k < 4; ++k)  // a heavy gold frame
        c.round_rect(px + k, py + k, px + pw - k, py + ph - k, 40 - k, gold, 1, true);
    c.round_rect(px + 16, py + 16, px + pw - 16, py + ph - 16, 28, gold, 0.35, true);

    // A shiny ball above the title.
    const double bx0 = w / 2, by0 = py + ph * 0.12;
    c.circle(bx0 + 6, by0 + 8, 56, c_black, 0.5, false);
    c.circle(bx0, by0, 56, make_color_rgb(150, 155, 170), 1, false);
    c.circle(bx0 - 6, by0 - 6, 44, make_color_rgb(200, 205, 218), 1, false);
    c.circle(bx0 - 18, by0 - 20, 16, c_white, 0.85, false);
    c.circle(bx0, by0, 56, gold, 1, true);

    c.text(w / 2 + 5, py + ph * 0.27 + 6, "ANUNCIO", 3.0, 3.0, 0, c_black, 0.6);
    c.text(w / 2, py + ph * 0.27, "ANUNCIO", 3.0, 3.0, 0, gold, 1);
    const char* sub = *showing_ == ad_kind::rewarded       ? "Video con recompensa"
                      : *showing_ == ad_kind::interstitial ? "Anuncio intersticial"
                                                           : "Anuncio de apertura";
    c.text(w / 2, py + ph * 0.42, sub, 1.2, 1.2, 0, c_white, 1);
    double ccx = w / 2, ccy = py + ph * 0.64;
    // With 75 of 300 frames left this is 0.75. A length of zero counts as finished, which also
    // avoids dividing by zero.
    double done = show_frames_ > 0 ? 1.0 - static_cast<double>(show_left_) / show_frames_ : 1;
    // Progress bar along the foot of the panel.
    double bl = px + pw * 0.12, br = px + pw * 0.88, bt = py + ph * 0.84, bb = bt + 28;
    c.round_rect(bl, bt, br, bb, 14, make_color_rgb(16, 18, 30), 1, false);
    // If the length is shortened while an advert shows, the fraction can fall below zero (200 left
    // of 100 gives -1); no bar is drawn then.
    if (done > 0) c.round_rect(bl, bt, bl + (br - bl) * std::min(1.0, done), bb, 14, gold, 1, false);
    c.round_rect(bl, bt, br, bb, 14, gold, 0.6, true);
    if (show_left_ > 0) {
        // Rounded up, so 300 frames read 5, 240 read 4 and the last frame still reads 1, not 0.
        int secs = (show_left_ + 59) / 60;
        c.circle(ccx, ccy, 104, make_color_rgb(20, 22, 36), 1, false);
        for (int k = 0; k < 3; ++k) c.circle(ccx, ccy, 104 - k, gold, 0.9, true);
        c.text(ccx, ccy, std::to_string(secs), 2.6, 2.6, 0, c_white, 1);
        c.text(w / 2, py + ph + 80, "El anuncio termina en " + std::to_string(secs) + " s", 1.0, 1.0, 0,
               make_color_rgb(190, 190, 210), 1);
    } else {
        c.text(ccx, ccy, "Gracias por mirar", 1.4, 1.4, 0, c_white, 1);
        c.text(w / 2, py + ph + 80, "Pulsa CERRAR para volver al juego", 1.0, 1.0, 0,
               make_color_rgb(190, 190, 210), 1);
        // The close button, once the countdown has run out.
        double bx = w - 130, by = 190;
        c.circle(bx + 5, by + 7, close_r, c_black, 0.6, false);
        c.circle(bx, by, close_r, make_color_rgb(200, 40, 40), 1, false);
        c.circle(bx - 8, by - 10, close_r * 0.7, make_color_rgb(226, 70, 70), 1, false);
        for (int k = 0; k < 3; ++k) c.circle(bx, by, close_r - k, c_white, 1, true);
        c.line(bx - 32, by - 32, bx + 32, by + 32, 14, c_white, 1);
        c.line(bx - 32, by + 32, bx + 32, by - 32, 14, c_white, 1);
        c.text(bx, by + close_r + 40, "CERRAR", 1.0, 1.0, 0, c_white, 1);
    }
    c.state = saved;
}

}  // namespace engine

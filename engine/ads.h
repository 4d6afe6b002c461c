#pragma once
// The advertising service. Ours is simulated: loads succeed or fail by mode or by script,
// showing an advert draws a full-screen placeholder ("ANUNCIO") with a countdown and a close
// button over both layers, and every callback comes back as an asynchronous advert event.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/events.h"

namespace engine {

enum class ad_kind { interstitial = 0, rewarded = 1, app_open = 2 };
enum class ads_mode { fill, fail, slow, none };
bool parse_ads_mode(const std::string& s, ads_mode& out);

class ads_service {
public:
    virtual ~ads_service() = default;
    virtual void initialize() = 0;
    // Banner: safe in any state; a create while one exists replaces it.
    virtual void banner_create(int size_code, bool flag) = 0;
    virtual void banner_show() = 0;
    virtual void banner_hide() = 0;
    virtual bool banner_exists() const = 0;
    virtual bool banner_visible() const = 0;

    virtual void load(ad_kind k) = 0;
    virtual bool is_loaded(ad_kind k) const = 0;
    virtual bool show(ad_kind k) = 0;  // false when nothing is loaded
    virtual void set_app_open_unit(const std::string& unit) = 0;

    // Per frame: advances timers and pushes due callbacks through `emit`.
    virtual void update(const std::function<void(ad_event)>& emit) = 0;
    // A full-screen advert is showing: no pointer input reaches the game.
    virtual bool showing() const = 0;
    // Draws the placeholder (over both layers, in layer coordinates 1200 x 2732) and the banner
    // strip while visible in a menu room.
    virtual void draw_overlay(canvas& c, int layer_w, int layer_h) = 0;
    // Pointer edges in layer coordinates while an advert shows (the close button).
    virtual void pointer(bool pressed, double gui_x, double gui_y) = 0;
    // A full-screen advert covers the app as another screen would, so closing it brings the
    // app back to the foreground: true once per close, polled after update(); the runtime then
    // queues a "resume" system event behind the advert's own callbacks.
    virtual bool take_resume() { return false; }
};

// The simulated service with test controls.
class simulated_ads : public ads_service {
public:
    explicit simulated_ads(ads_mode mode = ads_mode::fill);
    ads_mode mode() const { return mode_; }
    void set_mode(ads_mode m) { mode_ = m; }

    // Script (tests): the next loads of a kind take these outcomes in order; an empty script
    // falls back to the mode. frames < 0 with fill=true means "never answers".
    struct outcome { bool fill = true; int frames = 30; };
    void script(ad_kind k, std::vector<outcome> outcomes);
    void set_init_delay(int frames) { init_delay_ = frames; }  // -1: only by hand
    void complete_init();                                       // initialised now
    void set_expiry(int frames) { expiry_ = frames; }           // a loaded advert expires; -1 never
    void set_reward_before_dismiss(bool b) { reward_first_ = b; }
    void set_show_frames(int frames) { show_frames_ = frames; }  // countdown length
    void close_now();  // closes the showing advert as if its close button were pressed (watched)
    // Whether closing an advert brings the app back with a resume (default true).
    void set_resume_after_close(bool b) { resume_after_close_ = b; }
    // Frames left on the showing advert's countdown (0 once the close button shows).
    int show_frames_left() const { return show_left_; }

    // Counters.
    int loads(ad_kind k) const { return loads_[static_cast<int>(k)]; }
    int shows(ad_kind k) const { return shows_[static_cast<int>(k)]; }
    std::vector<std::int64_t> load_frames[3];
    std::vector<std::int64_t> show_frames[3];
    std::string last_app_open_unit;
    bool initialized() const { return initialized_; }

    // ads_service
    void initialize() override;
    void banner_create(int size_code, bool flag) override;
    void banner_show() override;
    void banner_hide() override;
    bool banner_exists() const override { return banner_; }
    bool banner_visible() const override { return banner_ && banner_visible_; }
    void load(ad_kind k) override;
    bool is_loaded(ad_kind k) const override;
    bool show(ad_kind k) override;
    void set_app_open_unit(const std::string& unit) override { last_app_open_unit = unit; }
    void update(const std::function<void(ad_event)>& emit) override;
    bool showing() const override { return showing_.has_value(); }
    void draw_overlay(canvas& c, int layer_w, int layer_h) override;
    void pointer(bool pressed, double gui_x, double gui_y) override;
    bool take_resume() override;
    void set_frame(std::int64_t f) { frame_ = f; }

private:
    ads_mode mode_;
    std::int64_t frame_ = 0;
    bool initialized_ = false, init_requested_ = false;
    int init_delay_ = 10, init_left_ = -1;
    int expiry_ = -1;
    bool reward_first_ = true;
    int show_frames_ = 300;
    bool banner_ = false, banner_visible_ = false;
    struct kind_state {
        bool loading = false, loaded = false;
        int left = 0;
        bool will_fill = true;
        std::int64_t loaded_at = -1;
        std::deque<outcome> script;
    } k_[3];
    int loads_[3] = {0, 0, 0}, shows_[3] = {0, 0, 0};
    std::optional<ad_kind> showing_;
    int show_left_ = 0;
    bool close_pending_ = false;
    bool resume_after_close_ = true, resume_pending_ = false;
    std::deque<ad_event> out_;
    int layer_w_ = 1200, layer_h_ = 2732;
    void finish_show();
    bool in_close_button(double gx, double gy) const;
};

}  // namespace engine

#pragma once
// The three dialogs that stand over whatever room is current: the confirm dialog ("SI"/"NO"),
// the input dialog (a text field fed by the virtual keyboard, "OK"/"CANCELAR") and the notice
// dialog (a plain notice with "OK", or a video offer with "VER VIDEO"/"No gracias").
// Openers create them at depth -9999 and set their fields in the same step; a dialog fades in,
// ignores touches for its first 25 steps, acts on one press and removes itself. They draw on
// the screen-fixed layer and outlive room changes.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/instance.h"

constexpr double modal_depth = -9999;

// A button or box: centre and size in screen-layer coordinates. A press hits it only strictly
// inside.
struct modal_rect {
    double cx = 0, cy = 0, w = 0, h = 0;
    double left() const { return cx - w / 2; }
    double right() const { return cx + w / 2; }
    double top() const { return cy - h / 2; }
    double bottom() const { return cy + h / 2; }
    bool contains(double px, double py) const {
        return px > left() && px < right() && py > top() && py < bottom();
    }
    modal_rect grown(double by) const { return {cx, cy, w + 2 * by, h + 2 * by}; }
};

// Where everything lies, relative to the screen-fixed layer (width wg, height hg).
struct modal_layout {
    double wg, hg;
    explicit modal_layout(double layer_w, double layer_h) : wg(layer_w), hg(layer_h) {}
    modal_layout();  // the engine's screen-fixed layer
    double cx() const { return wg / 2; }
    double cy() const { return hg / 2; }
    modal_rect box(bool input_dialog) const;
    // Confirm dialog.
    modal_rect confirm_si() const;
    modal_rect confirm_no() const;
    // Input dialog.
    modal_rect input_field() const;
    modal_rect input_ok() const;
    modal_rect input_cancel() const;
    // Notice dialog: the offer's two buttons ("VER VIDEO" is hit-tested 12 px larger all round)
    // and the plain notice's drawn "OK".
    modal_rect reward_no_gracias() const;
    modal_rect reward_ver_video() const;
    modal_rect reward_ver_video_hit() const;
    modal_rect notice_ok() const;
};

// What every dialog keeps for itself: the fade, the input lock and the touch bookkeeping.
class modal_dialog : public engine::instance {
public:
    double alpha_bg = 0;       // black backdrop, up to 0.75
    double alpha_content = 0;  // box, texts and buttons, up to 1
    double anim_timer = 0;     // steps since creation
    double delay = 0;          // steps counted by the input lock
    bool puede_tocar = false;  // true once delay has passed 25

    void on_create() override;

protected:
    void fade_in();
    void count_lock();
    // A new press this step, once unlocked; marks the touch as used for the machine selector.
    bool take_press(double& gx, double& gy);
    void modal_fields(engine::field_visitor& v);

    // Painting helpers (screen-fixed layer).
    void draw_backdrop(engine::canvas& c) const;
    void draw_panel(engine::canvas& c, const modal_rect& box, int outlines) const;
    void draw_button(engine::canvas& c, const modal_rect& r, int base_color, const std::string& label,
                     double pref_scale = 1.6) const;
    void draw_title(engine::canvas& c, double x, double y, const std::string& text, double fit_width) const;
};

class obj_modal_confirm : public modal_dialog {
    ENGINE_OBJECT(obj_modal_confirm)
    std::string mensaje = "Confirmar?";
    std::string callback_kind;  // "salir_juego", "url_open", anything else: "SI" only closes
    std::string url_target;

    void on_step() override;
    void on_draw_gui(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

class obj_modal_input : public modal_dialog {
    ENGINE_OBJECT(obj_modal_input)
    std::string titulo = "Escribe";
    std::string default_value;
    std::string result_target;
    double max_length = 20;
    double kbv_type = 1;        // 1 text keyboard, 4 number keyboard
    std::int64_t source_id = 0;  // the opener; 0 is no instance
    std::string text_input;

    void on_step() override;
    void on_key_release(engine::key k) override;
    void on_draw_gui(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

private:
    bool started_ = false;
    void sync_text();
    void confirm();
};

class obj_modal_reward : public modal_dialog {
    ENGINE_OBJECT(obj_modal_reward)
    std::string titulo = "AVISO";
    std::string subtitulo;
    std::string reward_type;  // "" a plain notice
    std::optional<double> _destroying;  // steps left once a video has been started

    void on_create() override;
    void on_step() override;
    void on_draw_gui(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

// The smaller reward the offer grants at once when no video is ready at the tap.
void modal_fallback_grant(const std::string& reward_type);

// Openers: create the dialog in front of everything and fill its fields. They do not test
// whether one is already open; callers do (directly or through the input guard).
obj_modal_reward& open_modal_reward(const std::string& titulo, const std::string& subtitulo,
                                    const std::string& reward_type);
obj_modal_confirm& open_modal_confirm(const std::string& mensaje, const std::string& callback_kind,
                                      const std::string& url_target = {});
obj_modal_input& open_modal_input(const std::string& titulo, const std::string& default_value,
                                  const std::string& result_target, int max_length, int kbv_type,
                                  std::int64_t source_id);

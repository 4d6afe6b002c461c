#pragma once
// The machine selector of the main menu: one tile per machine that takes one (its descriptor's
// `tile` frame), each with its prize progress (the share of its prize flags that are set) and a
// press filter shared by all tiles, so one press starts at most one room change, a finger still down from before is never a new
// press and the press that closes a dialog never also opens a machine. Beside it stand two
// pieces of the older one-tile carousel: the progress label and its arrows.
#include <optional>
#include <string_view>

#include "core/machine.h"
#include "frontend/menu_common.h"


struct selector_machine {
    std::string_view room;
    std::string_view title;  // as the tile shows it
    flag_range flags;
};
// The machine of a tile's frame; nullopt for a frame no machine takes.
std::optional<selector_machine> selector_machine_of(int index);
// Progress in percent of a range: the share of its flags that equal 1.
double selector_progress(const flag_range& r);

class selector_de_maquinta : public engine::instance {
    ENGINE_OBJECT(selector_de_maquinta)
public:
    static constexpr double reach = 175;      // a press within this many pixels on both axes
    static constexpr double wait_ms = 300;    // between two taps, or a dialog press and a tap

    double idddd = 0;  // tile number 1..15
    double valor = 0;  // progress in percent
    front::press_feedback press;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_held() override;
    void on_mouse_leave() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    void recompute();
};

// "Progreso: N%" of the machine shown by the first tile (the first thirteen machines only).
class botoncitos_select : public engine::instance {
    ENGINE_OBJECT(botoncitos_select)
public:
    double valor = 0;
    void on_create() override;
    void on_alarm(int n) override;
    void on_released() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

// The carousel's arrows: frame 0 left, 1 right.
class cambio_select : public engine::instance {
    ENGINE_OBJECT(cambio_select)
public:
    bool bloqueado = false;
    front::press_feedback press;
    void on_create() override;
    void on_alarm(int n) override;
    void on_held() override;
    void on_mouse_leave() override;
    void on_released() override;
    void on_global_released() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

#pragma once
// The first-play tutorial: on the first visit to a table the lever opens it over the room. It
// walks through the bet button, the start button, pulling the lever and the extra-ball button;
// a tap goes on, except on the lever screen, which goes on only when the lever is really pulled.
// While it exists the table's buttons are blocked (the input guard sees it) and the lever works
// only on the lever screen.
#include "engine/engine.h"

class obj_tutorial : public engine::instance {
    ENGINE_OBJECT(obj_tutorial)
public:
    static constexpr double pull_to_go_on = 0.3;  // lever pull that ends the lever screen
    static constexpr int transition_steps = 16;
    static constexpr int tap_delay_steps = 20;
    // Centre line of the "Toca para..." prompt, in GUI pixels: just under the button the screen
    // shows, well above the table's own button row at the foot of the screen.
    static constexpr double prompt_y = engine::runtime::gui_height * 0.55 + 280;

    double fase = 0;            // 0 bet, 1 start, 2 lever, 3 extra ball, 4 fading out
    bool bloquear_input = true;  // read by the lever: it ignores every touch while true
    double alpha_fondo = 0, alpha_texto = 0;
    double contador = 0;          // animation steps of the current screen
    double escala_flecha = 1;
    bool transicion = false;
    double contador_transicion = 0;
    bool puede_tocar = false;
    double espera_toque = 0;
    // The lever demonstration: finger offset, 0 down / 1 pause / 2 up, pause steps, opacity.
    double dedo_y = 0, dedo_fase = 0, dedo_pausa = 0, dedo_alpha = 1;

    void on_create() override;
    void on_step() override;
    void on_draw_gui(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

private:
    void start_transition();
    void reset_finger();
    void animate_finger();
    void draw_button_screen(engine::canvas& c);
    void draw_lever_screen(engine::canvas& c);
};

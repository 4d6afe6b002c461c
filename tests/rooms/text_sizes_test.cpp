// Every text a room draws stands at least 12 px high in the phone's 540 x 1229 window: drawn
// through a canvas that notes each text's size in the layer it is drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/modals.h"
#include "engine/canvas.h"
#include "engine/resources.h"
#include "tests/support/harness.h"

namespace {

struct drawn_text {
    std::string text, font, room;
    double px;  // in the phone's window
};

class noting_canvas : public engine::null_canvas {
public:
    std::vector<drawn_text> texts;
    std::string room;
    void begin_layer(bool, int w, int h) override {
        scale_ = std::min(540.0 / w, 1229.0 / h);
    }
    void text(double, double, std::string_view s, double, double ys, double, int, double alpha) override { note(s, ys, alpha); }
    void text_ext(double, double, std::string_view s, double, double, double, double ys, double, int, double alpha) override {
        note(s, ys, alpha);
    }

private:
    double scale_ = 0.45;
    void note(std::string_view s, double ys, double alpha) {
        if (alpha <= 0.05 || s.empty()) return;
        const engine::font_def* f = engine::find_font(state.font);
        texts.push_back({std::string(s), state.font, room, (f ? f->size : 28) * std::abs(ys) * scale_});
    }
};

// The simulated advert stands in for the network's own banner, which the game does not draw.
bool advert_stand_in(const drawn_text& t) { return t.text == "Publicidad de prueba" || t.text == "ANUNCIO"; }

TEST(TextSizes, EveryRoomsTextsReadInThePhoneWindow) {
    test::harness h;
    h.start();
    noting_canvas c;
    for (const char* room :
         {"Seleccion", "Menu", "Menu_Pro", "Menu_Master", "Menu_Dioses", "Menu_Desquiciado", "Tienda", "Pinball_Monkey",
          "Pinball_Jungle", "Pinball_777", "Pinball_Payaso", "Pinball_Halloween", "Pinball_Misterio", "Pinball_Dracula",
          "Pinball_Metro", "Pinball_Poker", "Pinball_Alien", "Pinball_Dinosaurs", "Pinball_Cute", "Pinball_Rock",
          "Pinball_PAC", "Pinball_Carnaval"}) {
        h.goto_room(room);
        h.run(120);
        c.room = room;
        h.game().set_canvas(&c);
        h.run(2);
        h.game().set_canvas(nullptr);
    }
    // The dialogs, over the menu.
    const std::function<void()> dialogs[] = {
        [] { open_modal_reward("PROGRESO", "Gana premios para aumentar el progreso", ""); },
        [] { open_modal_confirm("¿Quieres salir del juego?", "salir"); },
        [] { open_modal_input("Cambia tu nombre", "Anonimo", "global.name", 16, 1, 0); },
    };
    h.goto_room("Menu");
    h.run(60);
    for (const auto& open : dialogs) {
        for (auto* i : h.game().each<obj_modal_reward>()) i->destroy();
        for (auto* i : h.game().each<obj_modal_confirm>()) i->destroy();
        for (auto* i : h.game().each<obj_modal_input>()) i->destroy();
        h.run(2);
        open();
        h.run(60);
        c.room = "Menu dialog";
        h.game().set_canvas(&c);
        h.run(2);
        h.game().set_canvas(nullptr);
    }
    int seen = 0;
    for (const drawn_text& t : c.texts) {
        if (advert_stand_in(t)) continue;
        ++seen;
        EXPECT_GE(t.px, 12) << t.room << " \"" << t.text << "\" in font \"" << t.font << "\"";
    }
    EXPECT_GT(seen, 200);
}

}  // namespace

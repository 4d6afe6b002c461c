// Each dialog drawn over a table, written as PNG under the build folder (dialog_shots/) so the
// pictures can be looked at; the test checks that the picture was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/modals.h"
#include "core/money_displays.h"
#include "engine/platform.h"
#include "fixture.h"

#ifndef PINBALL_BUILD_DIR
#define PINBALL_BUILD_DIR "."
#endif

namespace dialogs_test {
namespace {

class Screenshots : public game_fixture {
protected:
    std::unique_ptr<engine::platform> plat;

    void SetUp() override {
        game_fixture::SetUp();
        plat = engine::make_headless_platform(true);
        gm->set_canvas(&plat->get_canvas());
        // A machine room when the program has one, else a few table pieces on a plain room.
        if (engine::find_room("Pinball_Monkey") == nullptr) {
            try {
                engine::load_rooms_dir(engine::resource_dir() + "/rooms");
            } catch (const std::exception&) {
            }
        }
        if (engine::find_room("Pinball_Monkey") != nullptr) {
            gm->goto_room("Pinball_Monkey");
            step(2);
        } else {
            engine::room_def r;
            r.name = "dialogs_shot_table";
            r.background = engine::make_color_rgb(12, 70, 44);
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 5; ++col) {
                    engine::placed_instance h;
                    h.object = "hueco";
                    h.x = 170 + col * 215 + (row % 2) * 60;
                    h.y = 700 + row * 330;
                    h.fields.push_back({"idd", double(row * 5 + col + 1)});
                    r.instances.push_back(h);
                }
            for (int i = 0; i < 3; ++i) {
                engine::placed_instance b;
                b.object = "botones";
                b.x = 250 + 350 * i;
                b.y = 2250;
                b.fields.push_back({"idd", double(i + 1)});
                r.instances.push_back(b);
                engine::placed_instance p;
                p.object = "puntajes";
                p.x = 420 + 360 * i;
                p.y = 2560;
                p.fields.push_back({"idd", double(i + 1)});
                r.instances.push_back(p);
            }
            engine::register_room(r);
            gm->goto_room(r.name);
            step(2);
        }
        gm->g.saldo = 123456789;
        gm->g.apuesta = 0;
    }
    void TearDown() override {
        gm->set_canvas(nullptr);
        plat.reset();
        game_fixture::TearDown();
    }
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            gm->step_frame();
            plat->present(*gm);
        }
    }
    void shoot(const std::string& name) {
        step(40);  // faded in
        std::filesystem::path out = std::filesystem::path(PINBALL_BUILD_DIR) / "dialog_shots";
        std::filesystem::create_directories(out);
        std::filesystem::path file = out / (name + ".png");
        std::filesystem::remove(file);
        ASSERT_TRUE(plat->screenshot(file.string()));
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_GT(std::filesystem::file_size(file), 10000u);
    }
};

TEST_F(Screenshots, TableAlone) { shoot("table"); }

TEST_F(Screenshots, MenuHeader) {
    gm->g.saldo = 2.5e18;
    gm->g.name = "Mariana";
    gm->g.user = "41";
    if (engine::find_room("Menu") == nullptr) GTEST_SKIP() << "no menu room in this program";
    gm->goto_room("Menu");
    step(2);
    if (!gm->exists<PUNTAJE_MENU>()) gm->create<PUNTAJE_MENU>(600, 170);
    shoot("menu_header");
}

TEST_F(Screenshots, Confirm) {
    open_modal_confirm("Quieres 10,000,000 Monedas por solo escribir una resena?", "url_open",
                       "https://example.com");
    shoot("confirm");
}

TEST_F(Screenshots, Input) {
    open_modal_input("Escribe un nombre", "Anonimo", "global.name", 16, 1, 0);
    step(25);  // the picture catches the caret
    shoot("input");
}

TEST_F(Screenshots, PlainNotice) {
    open_modal_reward("VALOR INVALIDO", "Coloca un valor entre 1 y 1,000,000", "");
    shoot("notice");
}

TEST_F(Screenshots, VideoOffer) {
    open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas");
    shoot("offer");
}

TEST_F(Screenshots, LongNoticeWraps) {
    open_modal_reward("GANASTE", "Mira un video y gana " + std::string("123.40Q") + " y duplica tu premio ahora mismo",
                      "duplicar");
    shoot("offer_long");
}

}  // namespace
}  // namespace dialogs_test

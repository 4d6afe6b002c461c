// Each dialog drawn over a table, written as PNG under the build folder (dialog_shots/) so the
// pictures can be looked at; the test reads the picture back and checks it at known points: the
// dimmed table round the panel, the panel, its buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/modals.h"
#include "core/money_displays.h"
#include "engine/platform.h"
#include "fixture.h"
#include "tests/support/png.h"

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
        gm->g.tutorial_visto = 1;  // the first-visit tutorial would cover every dialog
        if (engine::find_room("Pinball_Monkey") == nullptr) engine::load_rooms_dir(engine::resource_dir() + "/rooms");
        ASSERT_NE(engine::find_room("Pinball_Monkey"), nullptr);
        gm->goto_room("Pinball_Monkey");
        step(2);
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
    using look = test::look;
    static bool panel(const test::pixel& p) { return test::distance(p, {30, 20, 52}) <= 12; }

    void shoot(const std::string& name, std::vector<look> looks) {
        step(40);  // faded in
        std::filesystem::path out = std::filesystem::path(PINBALL_BUILD_DIR) / "dialog_shots";
        std::filesystem::create_directories(out);
        std::filesystem::path file = out / (name + ".png");
        std::filesystem::remove(file);
        ASSERT_TRUE(plat->screenshot(file.string()));
        test::expect_looks(file, 1200, 2732, looks);
    }
    // Round every dialog: the table dimmed at the top corner and near the foot, the panel's own
    // colour at its lower left.
    static std::vector<look> dialog(std::vector<look> own) {
        own.push_back({1100, 100, "the dimmed table", test::colour::dimmed});
        own.push_back({600, 2300, "the dimmed table", test::colour::dimmed});
        own.push_back({150, 1750, "the panel", panel});
        return own;
    }
};

TEST_F(Screenshots, TableAlone) {
    shoot("table", {{1100, 100, "the lit table", test::colour::lit},
                    {150, 1750, "the table, no panel", [](const test::pixel& p) { return !panel(p); }}});
}

TEST_F(Screenshots, MenuHeader) {
    gm->g.saldo = 2.5e16;  // below 10^17, which would take a level-1 player on to the next level
    // The player as the menu's id object reads them from the save.
    gm->ini.open("savedata.ini");
    gm->ini.write_string("Usuario", "Name", "Mariana");
    gm->ini.write_string("Usuario", "ID", "41");
    gm->ini.close();
    ASSERT_NE(engine::find_room("Menu"), nullptr);
    gm->goto_room("Menu");
    step(2);
    EXPECT_EQ(gm->g.name.value_or(""), "Mariana");
    EXPECT_EQ(gm->g.user, "41");
    if (!gm->exists<PUNTAJE_MENU>()) gm->create<PUNTAJE_MENU>(600, 170);
    shoot("menu_header", {{688, 188, "the coin", test::colour::gold}, {600, 340, "the daily bonus plate", test::colour::gold}});
}

TEST_F(Screenshots, Confirm) {
    open_modal_confirm("Quieres 10,000,000 Monedas por solo escribir una resena?", "url_open",
                       "https://example.com");
    shoot("confirm", dialog({{200, 1560, "the yes button", test::colour::green}, {1000, 1560, "the no button", test::colour::red}}));
}

TEST_F(Screenshots, Input) {
    open_modal_input("Escribe un nombre", "Anonimo", "global.name", 16, 1, 0);
    step(25);  // the picture catches the caret
    shoot("input", dialog({{250, 1270, "the text field", test::colour::white},
                            {200, 1680, "the OK button", test::colour::green},
                            {1000, 1680, "the cancel button", test::colour::red}}));
}

TEST_F(Screenshots, PlainNotice) {
    open_modal_reward("VALOR INVALIDO", "Coloca un valor entre 1 y 1,000,000", "");
    shoot("notice", dialog({{470, 1600, "the OK button", test::colour::gold}}));
}

TEST_F(Screenshots, VideoOffer) {
    open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas");
    shoot("offer", dialog({{250, 1490, "the video button", test::colour::green}}));
}

TEST_F(Screenshots, LongNoticeWraps) {
    open_modal_reward("GANASTE", "Mira un video y gana " + std::string("123.40Q") + " y duplica tu premio ahora mismo",
                      "duplicar");
    shoot("offer_long", dialog({{250, 1490, "the video button", test::colour::green}}));
}

// The daily bonus's message and a long message keep a margin inside the panel's frames: no white
// letter stands in the panel's outer eighth, left or right, over the text's rows.
TEST_F(Screenshots, TextsKeepClearOfTheFrames) {
    const std::pair<std::string, std::string> notes[] = {
        {"BONUS DIARIO", "Mira un video y recibe 500 monedas"},
        {"GANASTE", "Mira un video y gana 123.40Q y duplica tu premio ahora mismo"},
    };
    for (const auto& [title, text] : notes) {
        for (auto* d : gm->each<obj_modal_reward>()) gm->destroy(*d);
        step(1);
        open_modal_reward(title, text, "daily");
        shoot("margin", {});
        const test::picture pic = test::read_png(std::filesystem::path(PINBALL_BUILD_DIR) / "dialog_shots" / "margin.png");
        ASSERT_TRUE(pic.ok());
        const modal_rect b = modal_layout{}.box(false);
        int letters = 0;
        for (int y = static_cast<int>(b.top() + 0.3 * b.h); y < b.top() + 0.5 * b.h; ++y)
            for (double side : {b.left(), b.right() - b.w / 8})
                for (int x = static_cast<int>(side + 30); x < side + b.w / 8 - 2; ++x)
                    letters += pic.at(x, y).brightness() > 600;
        EXPECT_EQ(letters, 0) << text;
    }
}

}  // namespace
}  // namespace dialogs_test

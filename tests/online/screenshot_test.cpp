// The online pieces as a player sees them, written as PNG under the build folder
// (online_shots/) so they can be looked at; the test checks that each picture was written.
#include <filesystem>

#include "core/modals.h"
#include "frontend/online/bonus_codes.h"
#include "frontend/online/ranking.h"
#include "online_fixture.h"

#ifndef PINBALL_BUILD_DIR
// Used when the build passes no folder of its own; the pictures then land under the directory the
// test is run from.
#define PINBALL_BUILD_DIR "."
#endif

namespace online_test {
namespace {

// Brings the game to one screen after another and saves a picture of each. The save file is
// written before start(), then the test enters the menu, lets frames run or waits for a state, and
// calls shot(). Only the writing of the file is checked, not its pixels, so a changed look does
// not fail here.
class Shots : public Online {
protected:
    // Both checks are EXPECTs, so a failed picture still lets the test go on to its next one.
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(PINBALL_BUILD_DIR) / "online_shots";
        std::filesystem::create_directories(dir);
        const std::string p = (dir / (name + ".png")).string();
        EXPECT_TRUE(h->screenshot(p));
        EXPECT_TRUE(std::filesystem::exists(p));
        return p;
    }
};

TEST_F(Shots, NamePrompt) {
    make();
    h->start();
    h->goto_room("Menu");
    h->run(60);
    ASSERT_NE(h->first<obj_modal_input>(), nullptr);
    shot("name_prompt");
}

TEST_F(Shots, TopHundred) {
    make();
    h->write_file("savedata.ini", save_with("Yo", "41"));
    h->start();
    h->goto_room("Menu");
    h->g().saldo = 3.5e9;
    open_ranking(h->game());
    // The list arrives over a real connection, so the test waits for the state instead of counting
    // frames.
    ASSERT_TRUE(wait_for([&] { return h->first<obj_ranking>()->paso == 0 && h->first<obj_ranking>()->mostrar; }));
    h->run(20);
    shot("ranking_top");
    h->first<obj_ranking>()->scroll = 5200;
    h->run(2);
    shot("ranking_scrolled");
}

TEST_F(Shots, CodeDialogAndNotice) {
    make();
    h->write_file("savedata.ini", save_with("Yo", "41") + "[save1]\r\nsaldo 1=250000\r\n");
    h->start();
    h->goto_room("Menu");
    h->run(5);
    shot("menu_with_code_button");
    auto* b = h->first<deco_04>();
    h->tap(b->x, b->y);
    h->run(30);
    h->type("7 MONO");
    h->run(5);
    shot("code_dialog");
}

TEST_F(Shots, CodeNoticeAndLoadError) {
    make();
    h->write_file("savedata.ini", save_with("Yo", "41") + "[save1]\r\nsaldo 1=250000\r\n");
    h->start();
    h->goto_room("Menu");
    auto* b = h->first<deco_04>();
    h->tap(b->x, b->y);
    h->run(30);
    h->type("VENENO");
    const modal_layout L;
    h->tap_layer(L.input_ok().cx, L.input_ok().cy);
    ASSERT_TRUE(wait_for([&] { return h->first<obj_modal_reward>() != nullptr; }));
    h->run(30);
    shot("code_notice");
    h->first<obj_modal_reward>()->destroy();
    // Set only now, because the code above needed a working download.
    server->srv->set_get(pinball_server::behaviour{pinball_server::fault::drop, 0});
    open_ranking(h->game());
    ASSERT_TRUE(wait_for([&] { return h->first<obj_ranking>()->paso == 0; }));
    h->run(20);
    shot("ranking_error");
}

}  // namespace
}  // namespace online_test

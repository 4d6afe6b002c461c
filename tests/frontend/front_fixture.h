#pragma once
// A whole game on the headless platform, started in its first room as the app starts it, with
// helpers for the front rooms.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/modals.h"
#include "engine/engine.h"
#include "frontend/daily_bonus.h"
#include "frontend/menu_rooms.h"
#include "frontend/selector.h"
#include "frontend/shop.h"
#include "frontend/tutorial.h"
#include "frontend/welcome.h"
#include "tests/support/harness.h"
#include "tests/support/saved.h"
#include "tests/support/standin.h"

namespace front_test {

// An object of another part of the game (the ranking overlay) that only has to exist.
class standin : public test::standin_base {};
inline engine::instance* create_named(const std::string& name, double x = 0, double y = 0) {
    return test::create_named<standin>(name, x, y);
}

class front : public ::testing::Test {
protected:
    std::unique_ptr<test::harness> h;
    test::harness_options opt;

    // Starts the game in its first room (start-up runs there), optionally over an existing save.
    void boot(const std::string& save = "") {
        h = std::make_unique<test::harness>(opt);
        if (!save.empty()) h->write_file("savedata.ini", save);
        h->start();
        h->run(1);
    }
    pinball_game& game() { return h->game(); }
    globals& g() { return h->g(); }

    // A returning player's save: the menu's id object then asks for no name.
    static std::string named_save() { return "[Usuario]\nName=\"Jugador\"\nID=\"7\"\n"; }

    // Straight into the main menu of a returning player, its tiles numbered and their progress
    // computed.
    void at_menu() {
        if (!h) boot(named_save());
        h->goto_room("Menu");
        h->run(16);
    }
    selector_de_maquinta* tile(int idddd) {
        for (selector_de_maquinta* t : h->each<selector_de_maquinta>())
            if (t->idddd == idddd) return t;
        return nullptr;
    }
    // Runs frames until the room is `room` (through the loading room); false on a time-out.
    bool reach(const std::string& room, int frames = 400) {
        return h->run_until([&] { return h->room() == room; }, frames);
    }
    double saved(const std::string& section, const std::string& key, double def) {
        return test::saved_real(game().ini, section, key, def);
    }
};

}  // namespace front_test

#pragma once
// A whole headless game standing on a machine table, with the simulated advertising service
// under the test's control: by default its initialisation waits for the test, so that no load
// happens unless a test asks for it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/ads_loader.h"
#include "core/game.h"
#include "core/lever.h"
#include "engine/engine.h"
#include "tests/support/harness.h"
#include "tests/support/saved.h"
#include "tests/support/standin.h"

namespace adverts_test {

using engine::ad_callback;
using engine::ad_kind;
using outcome = engine::simulated_ads::outcome;

// A plain object standing in, by its game name, for an object of another part of the game that
// this program does not have (the daily-bonus panel, the user object).
class standin : public test::standin_base {
public:
    double disponible = 1, _esperando_nombre = 0;
    void fields(engine::field_visitor& v) override {
        v.num("disponible", disponible);
        v.num("_esperando_nombre", _esperando_nombre);
    }
};

// The real object when the program has it, else a stand-in registered under that name.
inline engine::instance* create_named(const std::string& name, double x = 0, double y = 0) {
    return test::create_named<standin>(name, x, y);
}

inline int idx(ad_kind k) { return static_cast<int>(k); }

class ads_fixture : public ::testing::Test {
protected:
    std::unique_ptr<test::harness> h;

    // The game on `room`, its service in `mode`; init_delay -1 leaves the initialisation to the test.
    void boot(const std::string& room = "Pinball_Monkey", engine::ads_mode mode = engine::ads_mode::fill,
              int init_delay = -1) {
        h.reset();  // one game at a time
        test::harness_options o;
        o.ads = mode;
        o.offscreen = false;  // nothing here looks at pictures
        h = std::make_unique<test::harness>(o);
        h->ads().set_init_delay(init_delay);
        // A returning player who has seen the tutorial.
        h->write_file("savedata.ini", "[save1]\ntutorial_visto=1\nsaldo 1=5000\n[Usuario]\nName=\"Tester\"\n");
        h->start();
        h->g().name = "Tester";
        h->goto_room(room);
    }

    pinball_game& gm() { return h->game(); }
    globals& g() { return h->g(); }
    engine::simulated_ads& ads() { return h->ads(); }
    palanca& lever() {
        palanca* p = h->first<palanca>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    void callback(ad_callback c) {
        h->rt().queue_ad_event(engine::ad_event{c});
        h->frame();
    }
    // A value of savedata.ini, read as the game reads it.
    double saved(const std::string& section, const std::string& key, double def = -12345) {
        return test::saved_real(gm().ini, section, key, def);
    }
    // Runs until the service has been asked for `n` loads of `k`; false when it never was.
    bool run_until_loads(ad_kind k, int n, int max_frames) {
        return h->run_until([&] { return ads().loads(k) >= n; }, max_frames);
    }
};

}  // namespace adverts_test

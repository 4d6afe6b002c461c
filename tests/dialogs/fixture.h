#pragma once
// A headless game in an empty room of the table's size, with a temporary storage folder, a fixed
// clock, a scripted advertising service and a fake web transport; presses at layer points.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/modals.h"
#include "engine/engine.h"
#include "tests/support/quiet_game.h"
#include "tests/support/saved.h"
#include "tests/support/standin.h"
#include "tests/support/temp_dir.h"

namespace dialogs_test {

// A plain object standing in, by its game name, for an object of another part of the game
// while that part is not built into this program. Numeric fields a test may read or write.
class standin : public test::standin_base {
public:
    double codigo = -1, paso = 0, getid = -1, _esperando_nombre = 0, disponible = 1, estado = 0,
           alarma_carnaval = 0;
    void fields(engine::field_visitor& v) override {
        v.num("codigo", codigo);
        v.num("paso", paso);
        v.num("getid", getid);
        v.num("_esperando_nombre", _esperando_nombre);
        v.num("disponible", disponible);
        v.num("estado", estado);
        v.num("alarma_carnaval", alarma_carnaval);
    }
};

// The real object when the program has it, else a stand-in registered under that name.
inline engine::instance* create_named(const std::string& name, double x = 0, double y = 0) {
    return test::create_named<standin>(name, x, y);
}

class game_fixture : public ::testing::Test {
protected:
    test::temp_dir tmp{"dialogs_test"};
    std::filesystem::path dir = tmp.path;
    std::unique_ptr<pinball_game> gm;
    engine::simulated_ads* ads = nullptr;
    engine::fake_web_transport* web = nullptr;

    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        engine::runtime_options o = test::quiet_options(dir);
        engine::set_log_capture(true);
        engine::clear_captured_log();
        auto w = std::make_unique<engine::fake_web_transport>();
        web = w.get();
        o.web = std::move(w);
        auto a = std::make_unique<engine::simulated_ads>(engine::ads_mode::none);
        ads = a.get();
        o.ads = std::move(a);
        game_settings s;
        s.server_url = "http://127.0.0.1:9/";
        gm = std::make_unique<pinball_game>(std::move(o), s);
        gm->clock.fix_date(2026, 3, 14);
        test::start_in_empty_room(*gm, "dialogs_test_room");
    }
    void TearDown() override {
        gm.reset();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) gm->step_frame();
    }
    // A press in the next frame (its step sees it), released in the frame after.
    void press(double gx, double gy) {
        gm->input.queue_pointer({engine::pointer_event::down, gx, gy});
        gm->step_frame();
    }
    void release(double gx, double gy) {
        gm->input.queue_pointer({engine::pointer_event::up, gx, gy});
        gm->step_frame();
    }
    void tap(double gx, double gy) {
        press(gx, gy);
        release(gx, gy);
    }
    void tap(const modal_rect& r) { tap(r.cx, r.cy); }
    // Runs a fresh dialog through its 25 locked steps.
    void unlock() { frames(25); }

    double saved_real(const std::string& section, const std::string& key, double def, const char* file = "savedata.ini") {
        return test::saved_real(gm->ini, section, key, def, file);
    }
    std::string saved_text(const std::string& section, const std::string& key, const char* file = "savedata.ini") {
        return test::saved_text(gm->ini, section, key, "<none>", file);
    }
    template <class T>
    int count() { return gm->count<T>(); }
};

}  // namespace dialogs_test

// A canvas that shows nothing leaves out the draw events that only paint. Whether a frame is
// painted must then change nothing in the game: every table, played the same way from the same
// seed, ends in the same state painted in every frame or never.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/state.h"
#include "core/buttons.h"
#include "core/lever.h"
#include "core/modals.h"
#include "tests/support/harness.h"

namespace {

// Draws nothing, like the plain null canvas, but says it paints: every draw event runs.
class painting_canvas : public engine::null_canvas {
public:
    bool paints() const override { return true; }
};

// Every named field of an instance, by its name.
class json_fields : public engine::field_visitor {
public:
    nlohmann::json out = nlohmann::json::object();
    void num(std::string_view n, double& v) override { out[std::string(n)] = v; }
    void text(std::string_view n, std::string& v) override { out[std::string(n)] = v; }
    void flag(std::string_view n, bool& v) override { out[std::string(n)] = v; }
    void opt_num(std::string_view n, std::optional<double>& v) override {
        if (v) out[std::string(n)] = *v;
    }
    void opt_text(std::string_view n, std::optional<std::string>& v) override {
        if (v) out[std::string(n)] = *v;
    }
    void opt_flag(std::string_view n, std::optional<bool>& v) override {
        if (v) out[std::string(n)] = *v;
    }
};

// The globals and every instance with its built-in and named fields, in creation order.
nlohmann::json game_state(test::harness& h) {
    nlohmann::json s;
    s["globals"] = app::state_object(h.game());
    nlohmann::json& all = s["instances"] = nlohmann::json::array();
    for (engine::instance* i : h.rt().all_instances_including_inactive()) {
        json_fields f;
        i->fields(f);
        nlohmann::json alarms = nlohmann::json::array();
        for (int a = 0; a < 12; ++a) alarms.push_back(static_cast<int>(i->alarm[a]));
        all.push_back({{"object", i->object_name()}, {"x", i->x}, {"y", i->y}, {"hspeed", i->hspeed},
                       {"vspeed", i->vspeed}, {"image_index", i->image_index}, {"image_alpha", i->image_alpha},
                       {"image_angle", i->image_angle}, {"image_xscale", i->image_xscale},
                       {"image_yscale", i->image_yscale}, {"depth", i->depth}, {"visible", i->visible},
                       {"alarms", alarms}, {"fields", f.out}});
    }
    return s;
}

// A round of `room` as a player plays it: bet, play, then a pull of the lever every 150 frames,
// each a little stronger than the last, with the first offer's button taken when one shows.
nlohmann::json play(const std::string& room, bool painted) {
    test::harness_options o;
    o.offscreen = false;
    o.seed = 4242;
    painting_canvas canvas;  // outlives the game that draws on it
    test::harness h(o);
    if (painted) h.game().set_canvas(&canvas);
    h.start();
    h.g().tutorial_visto = 1;
    h.goto_room(room);
    h.run(3);
    h.g().saldo = 10000;
    auto tap_button = [&](int idd) {
        for (botones* b : h.each<botones>())
            if (b->idd == idd) return h.tap(b->x, b->y);
    };
    tap_button(1);
    tap_button(2);
    for (int pull = 0; pull < 10; ++pull) {
        h.run(120);
        if (palanca* l = h.first<palanca>()) h.drag(l->x, l->y, l->x, l->y + 200 + 20 * pull, 8);
    }
    h.run(600);
    return game_state(h);
}

class PaintedOrNot : public ::testing::TestWithParam<const char*> {};

TEST_P(PaintedOrNot, TheTablePlaysTheSame) {
    const nlohmann::json painted = play(GetParam(), true);
    const nlohmann::json bare = play(GetParam(), false);
    ASSERT_FALSE(painted["instances"].empty());
    ASSERT_LT(painted["globals"]["saldo"].get<double>(), 10000) << "no round was played";
    EXPECT_EQ(painted, bare) << nlohmann::json::diff(bare, painted).dump().substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(Tables, PaintedOrNot,
                         ::testing::Values("Pinball_Cute", "Pinball_Payaso", "Pinball_Jungle", "Pinball_Alien",
                                           "Pinball_Carnaval", "Pinball_777", "Pinball_Dracula", "Pinball_Monkey",
                                           "Pinball_Misterio", "Pinball_Metro", "Pinball_Halloween",
                                           "Pinball_Dinosaurs", "Pinball_Rock", "Pinball_PAC", "Pinball_Poker",
                                           "Pinball_Cartas", "Pinball_Tiempo"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param).substr(8); });

}  // namespace

#pragma once
// A headless game in an empty room with holes placed by the test, and a canvas that records
// every sprite drawn, so that a test reads what a hole drew, in order, and at what angle.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/hueco.h"
#include "engine/engine.h"
#include "holes/hueco_draw.h"
#include "tests/support/quiet_game.h"
#include "tests/support/temp_dir.h"

namespace holedraw_test {

struct drawn {
    std::string sprite;  // the sprite family: "shueco", "stablero_18", ... (a machine's copy counts as its family)
    int frame = 0;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
    int color = 0;
    double alpha = 1;
};

class recording_canvas : public engine::null_canvas {
public:
    std::vector<drawn> got;
    void sprite(const engine::sprite_def* s, double frame, double x, double y, double xscale, double yscale,
                double angle, int color, double alpha) override {
        std::string name = s ? s->name : "(none)";
        if (auto at = name.find('@'); at != std::string::npos) name.resize(at);
        got.push_back({name, static_cast<int>(frame), x, y, xscale, yscale, angle, color, alpha});
    }
    // The hole frames drawn, in order.
    std::vector<int> hole_frames() const {
        std::vector<int> f;
        for (const drawn& d : got)
            if (d.sprite == "shueco") f.push_back(d.frame);
        return f;
    }
    bool has_hole_frame(int frame) const {
        for (const drawn& d : got)
            if (d.sprite == "shueco" && d.frame == frame) return true;
        return false;
    }
};

class hole_fixture : public ::testing::Test {
protected:
    test::temp_dir tmp{"holedraw_test"};
    std::filesystem::path dir = tmp.path;
    std::unique_ptr<pinball_game> gm;
    std::vector<hueco*> holes;

    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        gm = std::make_unique<pinball_game>(test::quiet_options(dir));
        test::start_in_empty_room(*gm, "holedraw_test_room");
        gm->g.tutorial_visto = 1;
    }
    void TearDown() override {
        gm->set_canvas(nullptr);
        gm.reset();
    }

    globals& g() { return gm->g; }

    // Machine `mesa` with holes 1..n in rows.
    void table(int mesa, int n = 20) {
        g().mesa = mesa;
        for (int i = 0; i < n; ++i) {
            auto* h = &gm->create<hueco>(200 + (i % 8) * 110, 600 + (i / 8) * 220);
            h->idd = i + 1;
            holes.push_back(h);
        }
    }
    // Poker: card holes with card ids 1..53 and no hole id.
    void poker_table() {
        g().mesa = 17;
        for (int i = 0; i < 53; ++i) {
            auto* h = &gm->create<hueco>(150 + (i % 8) * 150, 600 + (i / 8) * 300);
            h->ide = i + 1;
            holes.push_back(h);
        }
    }
    hueco& hole(int idd) {
        for (hueco* h : holes)
            if (h->idd == idd) return *h;
        ADD_FAILURE() << "no hole " << idd;
        return *holes.front();
    }

    // What one hole draws in one draw pass.
    recording_canvas draw(hueco& h) {
        recording_canvas c;
        hueco_draw(*gm, h, c);
        return c;
    }
    // The holes (by id) whose draw pass draws hole frame `frame`.
    std::vector<int> holes_drawing(int frame) {
        std::vector<int> ids;
        for (hueco* h : holes) {
            const double keep = h->rot_feik;
            if (draw(*h).has_hole_frame(frame)) ids.push_back(static_cast<int>(h->idd ? h->idd : h->ide));
            h->rot_feik = keep;
        }
        return ids;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) gm->step_frame();
    }
};

}  // namespace holedraw_test

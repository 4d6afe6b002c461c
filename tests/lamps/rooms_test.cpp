// The lamps in the room files: every room holds exactly the layout's pieces (so the painted
// legend stands under its lamps), with pictures that exist, and the lamps' boards keep clear of
// the field, the lane-top corner and the pieces of the machines' own features.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "tables/background_scene.h"
#include "tables/lamp_layout.h"
#include "tables/room_ids.h"

namespace lamps_test {
namespace {

using tables::lamp_piece;
using tables::lamp_room;

engine::room_def room_file(const std::string& name) {
    const auto path = std::filesystem::path(engine::resource_dir()) / "rooms" / (name + ".json");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return engine::parse_room_json(text.str());
}

bool is_lamp_object(const std::string& o) {
    return std::find(std::begin(tables::lamp_objects), std::end(tables::lamp_objects), o) !=
           std::end(tables::lamp_objects);
}

class LampRoom : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        r = tables::find_lamp_room(GetParam());
        ASSERT_NE(r, nullptr);
        def = room_file(GetParam());
        ASSERT_FALSE(def.instances.empty()) << GetParam();
        // The scene is read from the room registry, which is empty in a fresh process: the room
        // goes in as its file holds it, whatever ran before.
        engine::register_room(def);
    }
    const lamp_room* r = nullptr;
    engine::room_def def;
};

// A room file that lost its lamps (the table generator writes the rooms without them) fails here:
// run build/lamp_rooms after tools/gen_tables.py.
TEST_P(LampRoom, FileHoldsTheLayoutsPieces) {
    std::vector<const engine::placed_instance*> got;
    for (const auto& p : def.instances)
        if (is_lamp_object(p.object)) got.push_back(&p);
    ASSERT_EQ(got.size(), r->pieces.size()) << "run build/lamp_rooms";
    for (std::size_t i = 0; i < got.size(); ++i) {
        const engine::placed_instance& p = *got[i];
        const lamp_piece& w = r->pieces[i];
        EXPECT_EQ(p.object, w.object) << i;
        EXPECT_NEAR(p.x, w.x, 1e-6) << i;
        EXPECT_NEAR(p.y, w.y, 1e-6) << i;
        EXPECT_EQ(p.sprite.value_or(""), w.sprite) << i;
        EXPECT_EQ(p.frame, w.frame) << i;
        EXPECT_EQ(p.xscale, w.scale) << i;
        if (!w.field.empty()) {
            ASSERT_EQ(p.fields.size(), 1u) << i;
            EXPECT_EQ(p.fields[0].first, w.field) << i;
            EXPECT_EQ(std::get<double>(p.fields[0].second), w.id) << i;
        }
    }
}

TEST_P(LampRoom, PicturesExist) {
    for (const lamp_piece& p : r->pieces) {
        const engine::sprite_def* s = engine::find_sprite(p.sprite);
        ASSERT_NE(s, nullptr) << p.sprite;
        EXPECT_LT(p.frame, s->frames) << p.sprite;
        EXPECT_EQ(s->mask, engine::mask_shape::none) << p.sprite;  // lamps take no touch
    }
}

// The lamp pieces carry exactly the ids of the rooms' id table (the rooms test compares the files).
TEST_P(LampRoom, LayoutHandsOutTheTablesIds) {
    std::map<std::pair<std::string, std::string>, std::vector<int>> ids;
    for (const lamp_piece& p : r->pieces)
        if (!p.field.empty()) ids[{p.object, p.field}].push_back(p.id);
    for (auto& [key, v] : ids) {
        const tables::id_list* want = tables::find_ids(GetParam(), key.first, key.second);
        ASSERT_NE(want, nullptr) << key.first << "." << key.second;
        std::vector<int> w = want->values;
        std::sort(w.begin(), w.end());
        std::sort(v.begin(), v.end());
        EXPECT_EQ(v, w) << key.first << "." << key.second;
    }
    const tables::machine_room* m = tables::find_machine_room(GetParam());
    ASSERT_NE(m, nullptr);
    for (const tables::id_list& l : m->ids) {
        if (l.object != "luz_pinball_v2" && l.object != "numero_detect") continue;
        EXPECT_TRUE(ids.count({std::string(l.object), std::string(l.field)})) << l.object << "." << l.field;
    }
}

struct rect {
    double l, t, r, b;
};

// Separating-axis test of a rectangle against a convex quad.
bool overlaps(const rect& a, const std::array<engine::pt, 4>& q) {
    const std::array<engine::pt, 4> ra{{{a.l, a.t}, {a.r, a.t}, {a.r, a.b}, {a.l, a.b}}};
    auto separated = [&](const std::array<engine::pt, 4>& shape) {
        for (int i = 0; i < 4; ++i) {
            const engine::pt e{shape[(i + 1) % 4].x - shape[i].x, shape[(i + 1) % 4].y - shape[i].y};
            const engine::pt n{-e.y, e.x};
            double a0 = 1e18, a1 = -1e18, b0 = 1e18, b1 = -1e18;
            for (const auto& p : ra) a0 = std::min(a0, p.x * n.x + p.y * n.y), a1 = std::max(a1, p.x * n.x + p.y * n.y);
            for (const auto& p : q) b0 = std::min(b0, p.x * n.x + p.y * n.y), b1 = std::max(b1, p.x * n.x + p.y * n.y);
            if (a1 < b0 || b1 < a0) return true;
        }
        return false;
    };
    return !separated(ra) && !separated(q);
}

std::vector<rect> boards(const lamp_room& r) {
    std::vector<rect> v;
    for (const auto& m : r.legend)
        if (m.kind == tables::mark_kind::board) v.push_back({m.x, m.y, m.x + m.w, m.y + m.h});
    return v;
}

TEST_P(LampRoom, BoardsKeepClearOfThePlay) {
    const tables::scene sc = tables::read_scene(GetParam(), 1200, 2732);
    ASSERT_FALSE(sc.pins.empty());
    ASSERT_EQ(sc.gates.size(), 1u);
    ASSERT_FALSE(sc.corners.empty());
    for (const rect& b : boards(*r)) {
        EXPECT_GE(b.l, sc.field.left + 10);
        EXPECT_LE(b.r, sc.field.right - 10);
        EXPECT_GE(b.t, 280);  // under the title
        for (const auto* v : {&sc.pins, &sc.holes, &sc.stoppers, &sc.gates, &sc.controls, &sc.walls, &sc.corners}) {
            for (const tables::piece& p : *v) {
                if (p.circle) {
                    const double dx = std::max({b.l - p.cx, 0.0, p.cx - b.r});
                    const double dy = std::max({b.t - p.cy, 0.0, p.cy - b.b});
                    EXPECT_GT(std::hypot(dx, dy), p.r + 20) << p.object << " at " << p.x << "," << p.y;
                } else {
                    // 20 px of air round a board.
                    EXPECT_FALSE(overlaps({b.l - 20, b.t - 20, b.r + 20, b.b + 20}, p.quad))
                        << p.object << " at " << p.x << "," << p.y << " (" << p.bounds.left << ".." << p.bounds.right
                        << ", " << p.bounds.top << ".." << p.bounds.bottom << ") meets the board at " << b.l << ","
                        << b.t << ".." << b.r << "," << b.b;
                }
            }
        }
    }
}

// The pieces of the machines' own features that stand in the band: the Metro route panels with
// their station lines under them (at every x a route set may give them), the reels, the wheel.
// The panels and the wheel keep the box of their pictures; the reels a zone round each.
TEST_P(LampRoom, BoardsLeaveTheFeaturesTheirPlace) {
    const auto picture = [](const char* sprite, double x1, double x2, double y) {
        const engine::sprite_def* s = engine::find_sprite(sprite);
        EXPECT_NE(s, nullptr) << sprite;
        if (!s) return rect{};
        return rect{x1 - s->xorigin, y - s->yorigin, x2 - s->xorigin + s->width, y - s->yorigin + s->height};
    };
    for (const auto& p : def.instances) {
        rect zone{};
        if (p.object == "logica_metro")
            zone = picture("s_logica_metro", 420, 780, p.y);
        else if (p.object == "Rodillos_5x5")
            zone = {p.x - 60, p.y - 60, p.x + 60, p.y + 60};
        else if (p.object == "carnaval_ruleta")
            zone = picture("s_carnaval_ruleta", p.x, p.x, p.y);
        else
            continue;
        for (const rect& b : boards(*r))
            EXPECT_TRUE(b.r < zone.l || b.l > zone.r || b.b < zone.t || b.t > zone.b)
                << p.object << " at " << p.x << "," << p.y << " under the board at " << b.l << "," << b.t;
    }
}

std::vector<std::string> names() {
    std::vector<std::string> v;
    for (const lamp_room& r : tables::lamp_rooms()) v.push_back(r.room);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Rooms, LampRoom, ::testing::ValuesIn(names()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param.substr(8); });

// Every machine room with table lamps or Alien lamps in the id table has a lamp layout; PAC and
// Poker have none.
TEST(LampRooms, EveryRoomWithLamps) {
    for (const tables::machine_room& m : tables::machine_rooms()) {
        bool lamps = false;
        for (const auto& l : m.ids) lamps = lamps || l.object == "luz_pinball_v2" || l.object == "numero_detect";
        EXPECT_EQ(tables::find_lamp_room(m.room) != nullptr, lamps) << m.room;
    }
}

}  // namespace
}  // namespace lamps_test

// The room background: which picture each room shows, the tile grids laid from the room's origin
// whatever the object's position, the tiles cut from one whole picture, and the pins painted
// exactly where the pins' collision circles are.
#include <cmath>
#include <filesystem>
#include <memory>

#include "core/game.h"
#include "tables/background_art.h"
#include "tables/backgrounds.h"
#include "tests/rooms/rooms_support.h"

namespace {

// The checks work at three levels: the lookup from a room's name to its picture and grid, the
// fondos_500 object drawn in a headless game, and the pixels of the painted pictures. Drawing is
// checked without rendering: a canvas stores each sprite call as a tile_call, and the tests
// compare those records. The object tests need a fixed order: start the room, step one frame so
// that the picture is chosen, then draw. The pixel tests paint pictures directly and compare them
// with single tiles and with the pins of a room's layout file.
struct tile_call {
    std::string sprite;
    double frame, x, y, xs, ys;
};

// Other drawing calls keep the null canvas's behaviour; sprite calls are kept in the order they
// were made, which the tile tests rely on when they index the list.
class recording_canvas : public engine::null_canvas {
public:
    std::vector<tile_call> calls;
    void sprite(const engine::sprite_def* s, double frame, double x, double y, double xs, double ys, double, int,
                double) override {
        // A null sprite is recorded under an empty name instead of being dereferenced. The unnamed
        // arguments are dropped, so these tests cannot see a change in them.
        calls.push_back({s ? s->name : "", frame, x, y, xs, ys});
    }
};

TEST(BackgroundPictures, EachRoomHasItsImageSet) {
    const std::pair<const char*, const char*> rows[] = {
        {"Pinball_Monkey", "s_Mesa_01"},          {"Pinball_Jungle", "s_Mesa_02"},
        {"Pinball_777", "s_Mesa_03"},             {"Pinball_Payaso", "s_Mesa_04"},
        {"Pinball_Halloween", "s_Mesa_05"},       {"Pinball_Dracula", "s_Mesa_Dracula"},
        {"Pinball_Dinosaurs", "s_Mesa_Dinosaurs"}, {"Pinball_Metro", "s_Mesa_Metro"},
        {"Pinball_Misterio", "s_Mesa_Misterio"},  {"Pinball_Alien", "s_Mesa_Alien"},
        {"Pinball_Poker", "s_Mesa_Poker"},        {"Pinball_Cute", "s_Mesa_Cute"},
        {"Pinball_Rock", "s_Mesa_Rock"},          {"Pinball_PAC", "s_Mesa_PAC"},
        {"Pinball_Carnaval", "s_Mesa_Carnaval"},  {"Menu", "s_Fondo_01"},
        {"Seleccion", "s_Fondo_02"},              {"Tienda", "s_Fondo_02"},
    };
    for (const auto& [room, sprite] : rows) {
        EXPECT_EQ(tables::background_sprite(room), sprite) << room;
        const engine::sprite_def* s = engine::find_sprite(sprite);
        ASSERT_NE(s, nullptr) << sprite;
        const bool poker = std::string_view(room) == "Pinball_Poker";
        // Frames are tiles: 7 rows of 3 on Poker, 4 rows of 2 elsewhere, the same totals the
        // drawing tests count.
        EXPECT_EQ(s->frames, poker ? 21 : 8) << sprite;
        // Each tile fills its cell at the grid's scale.
        const auto g = tables::background_grid(room);
        // With a cell 600 wide and scale 1.366, a tile 440 wide covers 601.04 and passes; 439
        // covers 599.67 and would leave a gap between columns. The upper bound below rejects 441,
        // which covers 602.41.
        EXPECT_GE(s->width * g.scale, g.cell_w) << sprite;
        // The tolerance is for rounding: a height of 500 at 1.366 is 683 on paper, but the
        // floating-point product may land just under it.
        EXPECT_GE(s->height * g.scale, g.cell_h - 1e-6) << sprite;
        EXPECT_LT(s->width * g.scale, g.cell_w + 2) << sprite;
        EXPECT_EQ(s->group, std::string_view(room).starts_with("Pinball_") ? "TG_Tableros" : "TG_Menu") << sprite;
        EXPECT_EQ(s->mask, engine::mask_shape::none) << sprite;
    }
    // An unlisted room gets an empty name, not some default picture.
    EXPECT_EQ(tables::background_sprite("rm_Loading"), "");
}

// The storage is declared before the game and TearDown resets the game, so the game is destroyed
// while its directory object still exists.
class BackgroundObject : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(storage.ok());
        game = std::make_unique<pinball_game>(test::headless_options(storage.path));
    }
    void TearDown() override { game.reset(); }
    // Enters a machine room (its layout, or a stand-in while it has none) and moves the
    // background away from the origin.
    void start_in(const std::string& name) {
        rooms_test::stand_in_room(name);
        game->start(name);
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        auto* f = game->first<fondos_500>();
        ASSERT_NE(f, nullptr);
        // A position off the origin makes a mistake visible: tiles laid from the object would
        // start at (333, 444) instead of (0, 0).
        f->x = 333;
        f->y = 444;
    }
    std::vector<tile_call> draw_tiles() {
        recording_canvas rec;
        auto* f = game->first<fondos_500>();
        // Fatal assertions need a function returning void, so this one is non-fatal and the null
        // case is handled by hand. The caller then gets an empty list and fails on its size check.
        EXPECT_NE(f, nullptr);
        if (f) f->on_draw(rec);
        return rec.calls;
    }
    test::temp_dir storage{"fondos"};
    std::unique_ptr<pinball_game> game;
};

TEST_F(BackgroundObject, ChoosesThePictureOneFrameAfterCreation) {
    start_in("Pinball_Rock");
    // The alarm is still pending here, so the single step that follows is what brings the choice
    // of picture. The drawing tests step once for the same reason.
    EXPECT_EQ(game->first<fondos_500>()->alarm[0], 1);
    game->step_frame();
    ASSERT_NE(game->first<fondos_500>()->sprite_index, nullptr);
    EXPECT_EQ(game->first<fondos_500>()->sprite_index->name, "s_Mesa_Rock");
}

TEST_F(BackgroundObject, EightTilesFromTheOriginWhereverItStands) {
    start_in("Pinball_Jungle");
    game->step_frame();
    const auto calls = draw_tiles();
    ASSERT_EQ(calls.size(), 8u);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) {
            // Tiles are expected row by row, so the index in the list is also the frame. Row 3,
            // column 1 is call 7, frame 7, at (600, 2049).
            const tile_call& t = calls[2 * r + c];
            EXPECT_EQ(t.sprite, "s_Mesa_02");
            EXPECT_EQ(t.frame, 2 * r + c);
            EXPECT_DOUBLE_EQ(t.x, 600 * c);
            EXPECT_DOUBLE_EQ(t.y, 683 * r);
            EXPECT_DOUBLE_EQ(t.xs, 1.366);
            EXPECT_DOUBLE_EQ(t.ys, 1.366);
        }
}

TEST_F(BackgroundObject, PokerLaysTwentyOneTilesAtScaleOne) {
    start_in("Pinball_Poker");
    game->step_frame();
    const auto calls = draw_tiles();
    ASSERT_EQ(calls.size(), 21u);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c) {
            // Three columns change the index to 3 * r + c: row 6, column 2 is call 20, the last,
            // at (1000, 3000).
            const tile_call& t = calls[3 * r + c];
            EXPECT_EQ(t.sprite, "s_Mesa_Poker");
            EXPECT_EQ(t.frame, 3 * r + c);
            EXPECT_DOUBLE_EQ(t.x, 500 * c);
            EXPECT_DOUBLE_EQ(t.y, 500 * r);
            EXPECT_DOUBLE_EQ(t.xs, 1);
        }
}

TEST_F(BackgroundObject, OtherRoomsKeepThePlacedPicture) {
    engine::room_def d;
    d.name = "sala_con_fondo_propio";
    engine::placed_instance p;
    p.object = "fondos_500";
    p.x = 333;
    p.y = 444;
    // The picture comes from the placed instance. The frame stepped below gives the delayed choice
    // its chance to replace it, and it must not.
    p.sprite = "s_Fondo_01";
    d.instances.push_back(p);
    engine::register_room(d);
    game->start(d.name);
    game->step_frame();
    ASSERT_NE(game->first<fondos_500>()->sprite_index, nullptr);
    EXPECT_EQ(game->first<fondos_500>()->sprite_index->name, "s_Fondo_01");
    // Eight calls show that such a room is laid with the common grid, not Poker's.
    EXPECT_EQ(draw_tiles().size(), 8u);
}

// A tile painted at some scale is the matching cut of the whole picture at that scale.
TEST(BackgroundTiles, TilesAreCutsOfTheWholePicture) {
    for (const char* name : {"s_Mesa_03", "s_Mesa_Poker"}) {
        const engine::sprite_def* s = engine::find_sprite(name);
        ASSERT_NE(s, nullptr);
        const bool poker = std::string_view(name) == "s_Mesa_Poker";
        const auto g = tables::background_grid(poker ? "Pinball_Poker" : "");
        const double k = 0.2;  // pixels per room pixel
        const engine::image whole = tables::paint_background(name, k);
        // The first frame checks the origin, the second a step along the columns, and the last the
        // far corner of the grid.
        for (int f : {0, 1, g.frames() - 1}) {
            // One unit of the tile spans g.scale room pixels, so the tile needs k * g.scale to
            // match the density of the whole picture: 0.2 * 1.366 = 0.2732 on the common grid.
            engine::image tile(s->width, s->height, k * g.scale);
            s->paint(tile, f);
            // The remainder gives the column and the integer quotient the row. Frame 7 with two
            // columns is column 1, row 3: with cells of 600 by 683 the cut starts at x = 120 and y
            // = 409.8, rounded to 410.
            const int ox = static_cast<int>(std::lround((f % g.columns) * g.cell_w * k));
            const int oy = static_cast<int>(std::lround((f / g.columns) * g.cell_h * k));
            for (auto [x, y] : {std::pair{0, 0}, std::pair{tile.width() / 2, tile.height() / 3},
                                std::pair{tile.width() - 2, tile.height() - 2}}) {
                const auto a = tile.at(x, y);
                // A tile may be slightly larger than its cell, so a sample near the last column or
                // row could fall beyond the whole picture; the clamp keeps the read inside it.
                const auto b = whole.at(std::min(ox + x, whole.width() - 1), std::min(oy + y, whole.height() - 1));
                EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << name << " frame " << f << " at " << x << "," << y;
            }
        }
    }
}

// The pins are invisible off Poker: the painted peg must sit on every pin's collision circle.
class PinsInTheArt : public ::testing::TestWithParam<std::string> {};

TEST_P(PinsInTheArt, EveryPinIsPaintedOnItsCircle) {
    const auto file = rooms_test::room_file(GetParam());
    ASSERT_TRUE(file.has_value()) << "no layout file for " << GetParam();
    engine::register_room(*file);  // the picture follows the room as the file lays it out
    const engine::room_def* def = &*file;
    const std::string_view sprite = tables::background_sprite(GetParam());
    const engine::image img = tables::paint_background(sprite, 1.0);
    const engine::rgba want = tables::pin_colour(sprite);
    int pins = 0;
    for (const auto& p : def->instances) {
        if (p.object != "punta") continue;
        ++pins;
        // A pin placed without a picture of its own is measured with the circle of spunta.
        const engine::sprite_def* s = engine::find_sprite(p.sprite.value_or("spunta"));
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->mask, engine::mask_shape::circle);
        // The circle's centre is in sprite coordinates, so its offset from the sprite's origin is
        // scaled before the position is added. A pin at x = 100 with cx 12, xorigin 10 and xscale
        // 2 has its centre at 104.
        const double cx = p.x + (s->cx - s->xorigin) * p.xscale, cy = p.y + (s->cy - s->yorigin) * p.yscale;
        // Absolute values keep the radius positive for a mirrored pin, and the larger one applies
        // when the two scales differ.
        const double r = s->radius * std::max(std::abs(p.xscale), std::abs(p.yscale));
        // Inside the circle (away from its highlight) the pin's colour shows; well outside it does not.
        double dist_in = 0;
        int n = 0;
        // Steps of 0.8 radians from 0 to 5.6 give eight samples around a ring at 55% of the
        // radius.
        for (double a = 0; a < 6.28; a += 0.8) {
            const auto c = img.at(static_cast<int>(cx + std::cos(a) * r * 0.55), static_cast<int>(cy + std::sin(a) * r * 0.55));
            dist_in += std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b);
            ++n;
        }
        // The limit is on the average, so shading under a few samples is tolerated: one sample off
        // by 400 among seven exact ones averages 50.
        EXPECT_LT(dist_in / n, 200) << GetParam() << " pin at (" << p.x << ", " << p.y << ")";
    }
    // Without this, a layout holding no punta would pass with nothing checked.
    EXPECT_GT(pins, 0);
}

INSTANTIATE_TEST_SUITE_P(MachineRooms, PinsInTheArt, ::testing::ValuesIn(rooms_test::machine_room_names()),
                         rooms_test::param_name);

}  // namespace

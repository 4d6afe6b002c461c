// The prize-lamp board: its lamp table, the lit state worked out while drawing (the base one
// frame behind the symbol), and the variants of machines 12, 16 and 18.
#include <vector>

#include "lamps_fixture.h"
#include "tables/tablero.h"

namespace lamps_test {
namespace {

using tables::counter;

// Records the sprite draws of a frame.
struct recording_canvas : engine::null_canvas {
    struct draw {
        std::string sprite;
        int frame;
        double xscale, yscale;
        int color;
        double alpha;
    };
    // Draws pile up in call order from frame to frame until Board::frame() clears them, so a test
    // can tell base, symbol and overlay apart by index.
    std::vector<draw> draws;
    void sprite(const engine::sprite_def* s, double frame, double, double, double xs, double ys, double, int color,
                double alpha) override {
        // A null sprite is kept as an empty name, and the frame loses its fraction. The unnamed
        // arguments are dropped, so these tests can't see where a lamp was drawn.
        draws.push_back({s ? s->name : "", static_cast<int>(frame), xs, ys, color, alpha});
    }
};

// A lamp lights when its counter is strictly above the threshold: 187 has threshold 4 and stays
// dark at fruta[10] = 4. The symbol need not match the counter: 118 counts fruta[10] but shows
// symbol 6.
TEST(BoardTable, Entries) {
    struct row {
        int idd, fruta, threshold, symbol, tint;
    };
    const row rows[] = {
        {1, 1, 0, 1, 16777215},     {7, 2, 2, 2, 16777215},    {36, 9, 3, 9, 16777215},
        {40, 4, 4, 4, 16777215},    {45, 10, 0, 10, 16777215}, {50, 10, 5, 10, 16777215},
        {51, 11, 0, 11, 16776960},  {57, 12, 2, 11, 255},      {59, 13, 0, 11, 16711935},
        {66, 14, 3, 11, 65280},     {67, 1, 0, 1, 16777215},   {86, 2, 9, 2, 16777215},
        {116, 5, 9, 5, 16777215},   {118, 10, 1, 6, 16777215}, {124, 6, 3, 8, 16777215},
        {136, 9, 3, 8, 16777215},   {142, 11, 5, 7, 16777215}, {152, 12, 9, 8, 16777215},
        {153, 7, 0, 7, 16777215},   {164, 8, 5, 8, 16777215},  {170, 9, 5, 9, 16777215},
        {173, 6, 0, 6, 16777215},   {187, 10, 4, 10, 16777215}, {191, 1, 3, 16, 16777215},
    };
    for (const row& r : rows) {
        const auto e = tables::board_entry(r.idd);
        ASSERT_TRUE(e.has_value()) << r.idd;
        EXPECT_EQ(e->rule, (tables::lamp_rule{counter::fruta, r.fruta, r.threshold})) << r.idd;
        EXPECT_EQ(e->symbol, r.symbol) << r.idd;
        EXPECT_EQ(e->tint, r.tint) << r.idd;
    }
    // The range runs past both ends to catch stray entries. The numbers 1 to 191 without 171 and
    // 172 make 189.
    int entries = 0;
    for (int idd = -2; idd <= 200; ++idd) entries += tables::board_entry(idd).has_value();
    EXPECT_EQ(entries, 189);
    for (int idd : {0, 171, 172, 192}) EXPECT_FALSE(tables::board_entry(idd).has_value()) << idd;
}

class Board : public lamps_fixture {
protected:
    recording_canvas canvas;
    void SetUp() override {
        lamps_fixture::SetUp();
        game->set_canvas(&canvas);
    }
    // The game holds a pointer to this fixture's canvas, so it is detached before the base fixture
    // tears down.
    void TearDown() override {
        game->set_canvas(nullptr);
        lamps_fixture::TearDown();
    }
    // The number and scale are set after creation, so a lamp first works with them in the next
    // frame. The lamps share one position, which doesn't matter because positions aren't recorded.
    tablero& board(int idd, double xscale = 1) {
        auto& t = game->create<tablero>(100, 100);
        t.idd = idd;
        t.image_xscale = xscale;
        return t;
    }
    // The draws of the last frame.
    std::vector<recording_canvas::draw> frame() {
        // Clearing first leaves the draws of exactly one frame. The result is a copy, so a later
        // call doesn't change it.
        canvas.draws.clear();
        frames(1);
        return canvas.draws;
    }
};

TEST_F(Board, LadderOfLineTwo) {
    start(3);
    std::vector<tablero*> lamps;
    for (int idd : {5, 6, 7, 8, 38, 77, 78, 79, 80, 86}) lamps.push_back(&board(idd));
    g().fruta[2] = 3;
    frame();
    // In the order of the numbers above. With fruta[2] = 3, lamp 7 (threshold 2) is lit and lamp
    // 86 (threshold 9) is not.
    const bool want[] = {true, true, true, false, false, true, true, true, false, false};
    for (std::size_t i = 0; i < lamps.size(); ++i) EXPECT_EQ(lamps[i]->active, want[i] ? 1 : 0) << lamps[i]->idd;
}

TEST_F(Board, LineTenOnItsThreeLadders) {
    start(4);
    std::vector<tablero*> lamps;
    for (int idd = 45; idd <= 50; ++idd) lamps.push_back(&board(idd));
    for (int idd = 117; idd <= 120; ++idd) lamps.push_back(&board(idd));
    for (int idd = 183; idd <= 187; ++idd) lamps.push_back(&board(idd));
    g().fruta[10] = 4;
    frame();
    for (tablero* t : lamps) {
        const int i = static_cast<int>(t->idd);
        // At 4 the ladders stop after 48, 120 and 186; the second one is lit to its end.
        const bool want = (i >= 45 && i <= 48) || (i >= 117 && i <= 120) || (i >= 183 && i <= 186);
        EXPECT_EQ(t->active, want ? 1 : 0) << i;
    }
}

// The symbol's test turns a lamp off in the frame the counter drops; the base's tint follows in
// the next frame.
TEST_F(Board, BaseFollowsOneFrameLater) {
    start(3);
    board(1, 2);
    g().fruta[1] = 1;
    // This frame still draws the base unlit, then its symbol step sets active; the tint can be
    // seen from the next frame on.
    frame();
    auto d = frame();  // lit from the previous frame
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].frame, 0);
    EXPECT_EQ(d[0].color, tablero::lit_tint);
    EXPECT_DOUBLE_EQ(d[0].alpha, 0.8);
    EXPECT_EQ(d[0].yscale, 2);  // the horizontal scale for both axes
    EXPECT_EQ(d[1].frame, 1);
    g().fruta[1] = 0;
    d = frame();
    EXPECT_EQ(d[0].color, tablero::lit_tint);  // still last frame's state
    EXPECT_EQ(game->first<tablero>()->active, 0);
    d = frame();
    EXPECT_EQ(d[0].color, engine::c_white);
    EXPECT_DOUBLE_EQ(d[0].alpha, 1);
}

TEST_F(Board, NumbersWithoutEntryNeverLight) {
    for (double mesa : {3.0, 12.0, 16.0, 18.0}) {
        start(mesa);
        std::vector<tablero*> lamps;
        for (int idd : {0, 171, 172, 192}) lamps.push_back(&board(idd));
        // 20 is above every threshold listed in Entries, and the poker counters cover machine 12,
        // so a lamp with any rule on these counters would show up here.
        for (int k = 1; k <= 23; ++k) g().fruta[k] = 20;
        for (int k = 1; k <= 60; ++k) g().poker[k] = 1;
        const auto d = frame();
        for (tablero* t : lamps) EXPECT_EQ(t->active, 0) << mesa << " " << t->idd;
        for (const auto& x : d) EXPECT_EQ(x.color, engine::c_white);
        game->change_room_now("sala_luces");
    }
}

TEST_F(Board, MetroOverlayOnLitLamps) {
    start(16);
    board(1);
    board(2);
    g().fruta[1] = 1;
    // One frame is enough: the overlay uses the state just worked out with the symbol, while the
    // base tint would need a second frame.
    const auto d = frame();
    // lamp 1: base, symbol, overlay; lamp 2: base, symbol.
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[2].frame, 10);
    EXPECT_DOUBLE_EQ(d[2].alpha, 0.8);
    EXPECT_EQ(d[4].frame, 1);
}

TEST_F(Board, AlienTakesItsStripAFrameAfterCreation) {
    start(18);
    tablero& t = board(1);
    EXPECT_EQ(t.sprite_index->name, "stablero");
    g().fruta[1] = 1;
    frame();
    EXPECT_EQ(t.sprite_index->name, "stablero_18");
    // The first frame swapped the strip and set active; this one draws the base from the new strip
    // with the lit tint.
    const auto d = frame();
    EXPECT_EQ(d[0].frame, 17);
    EXPECT_EQ(d[0].color, tablero::lit_tint);
}

TEST_F(Board, CardBoardFollowsItsCounters) {
    start(12);
    tablero& five = board(5);
    tablero& seven = board(7);
    tablero& sixty_one = board(61);
    g().poker[5] = 1;
    // Under the common table 9 would light lamp 7, whose threshold is 2; here it must stay dark
    // because poker[7] is 0.
    g().fruta[2] = 9;  // the common table plays no part here
    frame();
    // The second frame is needed for the state picture of lamp 5, which trails active by a frame.
    // Draws 0 and 1 belong to lamp 5, 2 and 3 to lamp 7, and 4 to lamp 61.
    auto d = frame();
    EXPECT_EQ(five.active, 1);
    EXPECT_EQ(seven.active, 0);
    EXPECT_EQ(sixty_one.active, 0);
    ASSERT_EQ(d.size(), 5u);  // 5: state + frame 0; 7: state + frame 0; 61: state only
    EXPECT_EQ(d[0].frame, 7);
    EXPECT_EQ(d[0].color, tablero::lit_tint);
    EXPECT_EQ(d[1].frame, 0);
    EXPECT_EQ(d[4].frame, 0);
    g().poker[5] = 0;
    frame();
    EXPECT_EQ(five.active, 0);
}

}  // namespace
}  // namespace lamps_test

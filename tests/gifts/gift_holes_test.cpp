// The gift holes and gift lines of Dracula and Dinosaurs as a round plays them: the lamps' draw,
// the line draw, the landing on a gift hole by the ball count, and the clear at the round end.
#include <set>

#include "core/round_end.h"
#include "tests/gifts/gifts_fixture.h"

namespace gifts_test {
namespace {

class GiftHoles : public gifts_fixture {};

TEST_F(GiftHoles, TheRoomHoldsEveryGiftPieceWithItsId) {
    for (const char* room : {"Pinball_Dracula", "Pinball_Dinosaurs"}) {
        make(room);
        EXPECT_EQ(h->count<logica_dracula>(), 20) << room;
        EXPECT_EQ(h->count<logica_medio_dracula>(), 8) << room;
        EXPECT_EQ(h->count<Rodillos_5x5>(), 3) << room;
        for (int ide = 1; ide <= 20; ++ide) {
            logica_dracula* l = hole_lamp(ide);
            ASSERT_NE(l, nullptr);
            // Holes 12 to 15 carry no number: their lamps show the wall and stay dark while unlit.
            const bool wall = ide >= 12 && ide <= 15;
            EXPECT_EQ(l->sprite_index->name == "s_logica_mur", wall) << room << " lamp " << ide;
            int colour = 0;
            EXPECT_EQ(l->shown(colour), !wall) << room << " lamp " << ide;
            // Over its own hole.
            EXPECT_NEAR(l->x, hole(ide)->x, 1) << ide;
            EXPECT_LT(l->y, hole(ide)->y);
        }
    }
}

// The lamp's draw above 65 makes its hole a gift hole at frame 61.
TEST_F(GiftHoles, ThresholdSixtyFiveGivesNoGiftSixtySixDoes) {
    struct row {
        double draw;
        bool gift;
    };
    for (const row r : {row{0, false}, row{65, false}, row{66, true}, row{100, true}}) {
        make("Pinball_Dracula");
        play_round();
        h->run(1);  // frame 1: every lamp has drawn and flickers
        for (logica_dracula* l : h->each<logica_dracula>()) {
            EXPECT_EQ(l->num == 1 || l->num == 2, true);
            EXPECT_EQ(l->alarm[1], 60);
            l->activo = r.draw;
        }
        h->run(59);
        EXPECT_EQ(gift_holes(), 0) << "before frame 61";
        h->run(1);  // frame 61
        EXPECT_EQ(gift_holes(), r.gift ? 20 : 0) << r.draw;
        for (logica_dracula* l : h->each<logica_dracula>()) EXPECT_EQ(l->num, 0);
        h->run(1);
        int colour = 0;
        ASSERT_EQ(hole_lamp(3)->shown(colour), true);
        EXPECT_EQ(colour, r.gift ? engine::c_yellow : engine::c_white) << r.draw;
        EXPECT_EQ(hole(3)->sisoyjaja, r.gift ? 1 : 0) << r.draw;
    }
}

TEST_F(GiftHoles, TheLampsDrawEveryValueFromZeroToAHundred) {
    make("Pinball_Dinosaurs", 99);
    std::set<double> seen;
    for (int round = 0; round < 12; ++round) {
        for (logica_dracula* l : h->each<logica_dracula>()) l->alarm[0] = 1;
        h->run(1);
        for (logica_dracula* l : h->each<logica_dracula>()) {
            EXPECT_GE(l->activo, 0);
            EXPECT_LE(l->activo, 100);
            seen.insert(l->activo);
        }
    }
    EXPECT_GT(seen.size(), 90u);
    EXPECT_TRUE(seen.count(0) || seen.count(100) || seen.size() > 95);
}

TEST_F(GiftHoles, TheLineDrawWithForcedDuplicatesEndsWithThreeDifferentLines) {
    for (double forced : {1.0, 5.0, 8.0}) {
        make("Pinball_Dracula", static_cast<std::uint64_t>(forced) * 7);
        play_round();
        h->run(60);
        for (logica_medio_dracula* l : h->each<logica_medio_dracula>()) EXPECT_NE(l->num, 0) << "flickering";
        h->run(1);  // frame 61: the play button's draw; the lamps stop flickering
        for (logica_medio_dracula* l : h->each<logica_medio_dracula>()) EXPECT_EQ(l->num, 0);
        // The draw, forced to one line thrice: lines 2 and 3 are redrawn a frame at a time.
        auto& lines = g().regalo_dracula_2;
        std::set<double> shown{lines[1], lines[2], lines[3], forced};  // what the lines held at a frame's end
        lines[1] = lines[2] = lines[3] = forced;
        h->run(1);
        EXPECT_EQ(lines[1], forced) << "line 1 stands";
        for (int f = 0; f < 40; ++f) {
            for (int k = 1; k <= 3; ++k) shown.insert(lines[static_cast<std::size_t>(k)]);
            h->run(1);
        }
        EXPECT_NE(lines[1], lines[2]);
        EXPECT_NE(lines[1], lines[3]);
        EXPECT_NE(lines[2], lines[3]);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_GE(lines[static_cast<std::size_t>(k)], 1);
            EXPECT_LE(lines[static_cast<std::size_t>(k)], 8);
        }
        // The three gift lines light their lamps; a line the draw never held stays white (a lamp
        // that saw an interim value of the redraw keeps it, as the lamps keep what they saw).
        for (int ida = 1; ida <= 8; ++ida) {
            const bool gift = lines[1] == ida || lines[2] == ida || lines[3] == ida;
            if (gift) EXPECT_EQ(line_lamp(ida)->colour(), engine::c_yellow) << ida;
            if (!shown.count(ida)) EXPECT_EQ(line_lamp(ida)->colour(), engine::c_white) << ida;
        }
    }
}

TEST_F(GiftHoles, OnDinosaursTheThirdLineIsNeverShown) {
    make("Pinball_Dinosaurs");
    g().regalo_dracula_2 = {0, 2, 4, 6};
    h->run(1);
    EXPECT_EQ(line_lamp(2)->activo, 1);
    EXPECT_EQ(line_lamp(4)->activo, 1);
    EXPECT_EQ(line_lamp(6)->activo, 0);
}

// A ball settling in a gift hole, by the balls settled before it.
TEST_F(GiftHoles, TheLandingOnAGiftHoleByTheBallCount) {
    struct row {
        const char* room;
        double bolas;
        int lines_applied;
        bool redraw;
        bool round_ends;
    };
    for (const row r : {row{"Pinball_Dracula", 3, 3, true, false}, row{"Pinball_Dracula", 4, 3, false, true},
                        row{"Pinball_Dinosaurs", 5, 2, true, false}, row{"Pinball_Dinosaurs", 6, 2, false, true}}) {
        SCOPED_TRACE(std::string(r.room) + " bolas " + std::to_string(static_cast<int>(r.bolas)));
        make(r.room);
        play_round();
        h->run(70);  // the gifts stand
        for (int i = 1; i <= 20; ++i) g().regalo_dracula[static_cast<std::size_t>(i)] = 0;
        g().regalo_dracula[2] = 1;
        h->run(1);  // the hole marks itself in its drawing
        ASSERT_EQ(hole(2)->sisoyjaja, 1);
        g().regalo_dracula_2 = {0, 6, 7, 8};
        g().fruta.fill(0);
        g().bolas = r.bolas;
        for (logica_medio_dracula* l : h->each<logica_medio_dracula>()) l->activo = 1;
        for (botones* b : h->each<botones>()) b->alarm[0] = -1;
        land(2);  // hole 2 counts on lines 2 and 4 of its own
        EXPECT_EQ(g().fruta[6] + g().fruta[7] + g().fruta[8], r.lines_applied);
        EXPECT_EQ(g().regalo_dracula_2[1], 0);
        EXPECT_EQ(g().regalo_dracula_2[2], 0);
        EXPECT_EQ(g().regalo_dracula_2[3], r.lines_applied == 3 ? 0 : 8);
        EXPECT_EQ(g().bolas, r.bolas + 1);
        EXPECT_EQ(button(2)->alarm[0], r.redraw ? 61 : -1);
        for (logica_medio_dracula* l : h->each<logica_medio_dracula>()) {
            EXPECT_EQ(l->activo == 0, r.redraw) << l->ida;
            EXPECT_EQ(l->alarm[0] == 1, r.redraw) << l->ida;
        }
        EXPECT_EQ(g().game_final, r.round_ends ? 1 : 0);
        h->run(1);  // the reels spin
        for (Rodillos_5x5* x : h->each<Rodillos_5x5>()) EXPECT_TRUE(x->spinning()) << x->idhe;
    }
}

TEST_F(GiftHoles, ABallLandingBeforeFrameSixtyTwoIsNeverAGift) {
    // Every lamp draws a gift; balls land in frames 2, 30, 60 and 61 of the round, then in 62.
    for (int frame : {2, 30, 60, 61, 62}) {
        make("Pinball_Dinosaurs");
        play_round();
        h->run(1);
        for (logica_dracula* l : h->each<logica_dracula>()) l->activo = 100;
        h->run(frame - 2);
        g().fruta.fill(0);
        g().regalo_dracula_2 = {0, 6, 7, 8};
        land(2);  // in frame `frame`
        const bool gift = frame >= 62;
        EXPECT_EQ(g().fruta[6] + g().fruta[7], gift ? 2 : 0) << "frame " << frame;
        h->run(1);
        EXPECT_EQ(reel(1)->spinning(), gift) << "frame " << frame;
        EXPECT_EQ(gift_holes(), frame + 1 >= 61 ? 20 : 0);
    }
}

TEST_F(GiftHoles, TheRoundEndClearsTheGiftsOneFrameAfter) {
    make("Pinball_Dracula");
    play_round();
    h->run(1);
    for (logica_dracula* l : h->each<logica_dracula>()) l->activo = 90;
    h->run(70);
    ASSERT_EQ(gift_holes(), 20);
    ASSERT_NE(g().regalo_dracula_2[1], 0);
    ASSERT_EQ(hole(5)->sisoyjaja, 1);
    ASSERT_EQ(line_lamp(static_cast<int>(g().regalo_dracula_2[1]))->activo, 1);
    game_ending(gm());
    // Still standing in the frame of the round end...
    EXPECT_EQ(gift_holes(), 20);
    for (logica_dracula* l : h->each<logica_dracula>()) EXPECT_EQ(l->alarm[2], 1);
    // ...and gone in the next.
    h->frame();
    EXPECT_EQ(gift_holes(), 0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(g().regalo_dracula_2[static_cast<std::size_t>(k)], 0);
    for (hueco* x : h->each<hueco>()) EXPECT_EQ(x->sisoyjaja, 0) << x->idd;
    for (logica_medio_dracula* l : h->each<logica_medio_dracula>()) EXPECT_EQ(l->activo, 0);
    for (logica_dracula* l : h->each<logica_dracula>()) {
        EXPECT_EQ(l->activo, 0);
        EXPECT_EQ(l->num, 0);
    }
    h->run(1);
    for (logica_medio_dracula* l : h->each<logica_medio_dracula>()) EXPECT_EQ(l->colour(), engine::c_white);
}

}  // namespace
}  // namespace gifts_test

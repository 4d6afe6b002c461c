// The card hints on the holes and the card lamps of the board, on the real Poker room.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "machines/poker/luz_poker.h"
#include "machines/poker/poker_card_art.h"
#include "machines/poker/poker_cards.h"
#include "machines/poker/poker_hints.h"
#include "tables/lamp_art.h"
#include "tests/round/round_fixture.h"
#include "tests/support/harness.h"

namespace {

using round_test::round_fixture;

int id(const char* card) { return poker_card_id(card); }

void hold(globals& g, std::initializer_list<const char*> cards) {
    for (const char* c : cards) poker_mark_card(g, id(c));
}

// Every rank and the joker's mark read in the phone window, on the board's lamps and on the
// holes' tags, and fit their card's width.
TEST(PokerCardFaces, RanksReadInThePhoneWindowAndFitTheCard) {
    test::harness h;
    engine::text_rasterizer* r = engine::get_text_rasterizer();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(poker_legible_text, tables::legible_size(1500, 3500), 0.01);
    struct card_size {
        double w, h;
    };
    for (const card_size c : {card_size{poker_lamp_w, poker_lamp_h}, card_size{poker_tag_w, poker_tag_h}})
        for (const char* rank : {"A", "2", "7", "10", "J", "Q", "K", "JK"}) {
            const double size = poker_rank_size(c.h, rank);
            EXPECT_GE(size, poker_legible_text) << rank << " on a card " << c.h << " high";
            EXPECT_LE(r->render(rank, poker_card_font, size, engine::rgba{255, 255, 255}).width(), c.w - 4)
                << rank << " on a card " << c.w << " wide";
        }
}

TEST(PokerHints, GlowsByTheCardsHeld) {
    struct hint_case {
        std::initializer_list<const char*> held;
        const char* card;
        int glows;
    };
    const hint_case cases[] = {
        {{}, "joker", 1},
        {{}, "pijas_A", 0},
        // 2-3-4-5 held: every free ace and six glows once, a seven not at all
        {{"pijas_2", "corazon_3", "flor_4", "diamante_5"}, "pijas_A", 1},
        {{"pijas_2", "corazon_3", "flor_4", "diamante_5"}, "diamante_A", 1},
        {{"pijas_2", "corazon_3", "flor_4", "diamante_5"}, "corazon_6", 1},
        {{"pijas_2", "corazon_3", "flor_4", "diamante_5"}, "flor_6", 1},
        {{"pijas_2", "corazon_3", "flor_4", "diamante_5"}, "pijas_7", 0},
        // a held card never glows
        {{"pijas_2", "corazon_3", "flor_4", "diamante_5"}, "pijas_2", 0},
        {{"flor_0", "corazon_J", "pijas_Q", "diamante_K"}, "pijas_A", 1},
        {{"flor_0", "corazon_J", "pijas_Q", "diamante_K"}, "flor_9", 1},
        // a rank held elsewhere: one pair glow, however many of that rank
        {{"pijas_6"}, "flor_6", 1},
        {{"pijas_6", "corazon_6"}, "flor_6", 1},
        // four of a suit: the flush glow on the rest of the suit; a fifth puts it out
        {{"corazon_A", "corazon_4", "corazon_7", "corazon_9"}, "corazon_K", 1},
        {{"corazon_A", "corazon_4", "corazon_7", "corazon_9", "corazon_Q"}, "corazon_K", 0},
        {{"corazon_A", "corazon_4", "corazon_7", "corazon_9"}, "pijas_K", 0},
        // with the joker every free card glows at least once, the joker's hole not
        {{"joker"}, "pijas_K", 1},
        {{"joker"}, "joker", 0},
        // 2-3-4-5 and an ace of another suit: straight and pair on the free aces
        {{"pijas_2", "corazon_3", "flor_4", "diamante_5", "corazon_A"}, "pijas_A", 2},
        // up to seven: five straights, the pair and the flush
        {{"pijas_3", "pijas_4", "pijas_5", "pijas_6", "corazon_8", "corazon_9", "corazon_0", "corazon_J", "flor_7"},
         "pijas_7", 7},
    };
    for (const hint_case& c : cases) {
        auto g = std::make_unique<globals>();
        hold(*g, c.held);
        EXPECT_EQ(poker_card_glows(*g, id(c.card)), c.glows) << c.card << " with " << c.held.size() << " held";
    }
    auto g = std::make_unique<globals>();
    EXPECT_EQ(poker_card_glows(*g, 0), 0);
    EXPECT_EQ(poker_card_glows(*g, 54), 0);
}

class PokerBoard : public round_fixture {
protected:
    void SetUp() override {
        round_fixture::SetUp();
        enter("Pinball_Poker", 10000);
    }
    hueco* card_hole(const char* card) {
        for (hueco* hl : h->each<hueco>())
            if (hl->ide == id(card)) return hl;
        ADD_FAILURE() << card;
        return nullptr;
    }
    luz_poker* lamp(const char* card) {
        for (luz_poker* l : h->each<luz_poker>())
            if (l->ide == id(card)) return l;
        ADD_FAILURE() << card;
        return nullptr;
    }
};

// A hole with k glows turns by 3k degrees a frame; a held card's hole does not turn.
TEST_F(PokerBoard, HolesTurnThreeDegreesAGlow) {
    hold(g(), {"pijas_2", "corazon_3", "flor_4", "diamante_5", "corazon_A"});
    struct turn_case {
        const char* card;
        double per_frame;
    };
    const turn_case cases[] = {{"pijas_A", 6}, {"flor_6", 3}, {"pijas_K", 0}, {"pijas_2", 0}, {"joker", 3}};
    h->run(1);
    for (const turn_case& c : cases) {
        hueco* hl = card_hole(c.card);
        hl->rot_feik = 10;
        h->run(1);
        EXPECT_DOUBLE_EQ(hl->rot_feik, 10 + c.per_frame) << c.card;
        h->run(2);
        EXPECT_DOUBLE_EQ(hl->rot_feik, 10 + 3 * c.per_frame) << c.card;
    }
}

// The 53 holes draw in every frame; their glows are worked out again only when the card state
// changed, at once when a card is caught within the frame.
TEST_F(PokerBoard, GlowsAreWorkedOutOnlyWhenTheCardsChange) {
    h->run(1);
    const auto before = g().glow_cache.workings;
    h->run(10);
    EXPECT_EQ(g().glow_cache.workings, before);
    EXPECT_EQ(poker_card_glows_this_frame(gm(), id("flor_6")), 0);
    hold(g(), {"pijas_6"});
    EXPECT_EQ(poker_card_glows_this_frame(gm(), id("flor_6")), 1);
    EXPECT_EQ(poker_card_glows_this_frame(gm(), id("corazon_6")), 1);
    EXPECT_EQ(poker_card_glows_this_frame(gm(), id("pijas_6")), 0);
    EXPECT_EQ(g().glow_cache.workings, before + 1);
    h->run(5);
    EXPECT_EQ(g().glow_cache.workings, before + 1);
    // Marking a card already held changes nothing, so nothing is worked out again.
    hold(g(), {"pijas_6"});
    h->run(1);
    EXPECT_EQ(g().glow_cache.workings, before + 1);
}

// Glows follow the card state however it was written (a catch, a reset, a loaded game writing
// the flags themselves): from the next frame on every hole shows the glows of the state of the
// moment, never those of an earlier one, and the hole turns by them.
TEST_F(PokerBoard, NoStaleGlowsWhateverWroteTheCards) {
    struct write_case {
        const char* what;
        std::function<void(globals&)> write;
    };
    const write_case writes[] = {
        {"a catch", [](globals& gl) { poker_mark_card(gl, id("pijas_2")); }},
        {"flags written by hand",
         [](globals& gl) {
             for (int r = 3; r <= 5; ++r) {
                 poker_card_flag(gl, 2, r) = 1;
                 gl.numero[static_cast<std::size_t>(r)] = 1;
             }
             gl.color[2] = 3;
         }},
        {"a flush count written by hand", [](globals& gl) { gl.color[2] = 4; }},
        {"the joker written by hand", [](globals& gl) { gl.joker = 1; }},
        {"a reset", [](globals& gl) { Poker_Reset(gl); }},
        {"the joker taken back by hand", [](globals& gl) { gl.joker = 0; }},
        {"one rank flag cleared by hand",
         [](globals& gl) {
             poker_mark_card(gl, id("pijas_2"));
             poker_mark_card(gl, id("flor_3"));
             poker_mark_card(gl, id("corazon_4"));
             poker_mark_card(gl, id("diamante_5"));
             gl.numero[4] = 0;
         }},
    };
    h->run(1);
    for (const write_case& w : writes) {
        w.write(g());
        h->run(1);
        for (int card = 1; card <= 53; ++card)
            ASSERT_EQ(poker_card_glows_this_frame(gm(), card), poker_card_glows(g(), card)) << w.what << ", card " << card;
        hueco* six = card_hole("corazon_6");
        six->rot_feik = 0;
        h->run(1);
        EXPECT_DOUBLE_EQ(six->rot_feik, 3 * poker_card_glows(g(), id("corazon_6"))) << w.what;
    }
}

TEST_F(PokerBoard, LampsAreDarkForSixtyFramesThenFollowTheCards) {
    enter("Pinball_Poker", 10000);  // a fresh room: the lamps were created 3 frames ago
    EXPECT_EQ(h->count<luz_poker>(), 58);
    hold(g(), {"pijas_6", "joker"});
    h->run(56);
    EXPECT_EQ(lamp("pijas_6")->image_alpha, 0);
    h->run(1);
    EXPECT_EQ(lamp("pijas_6")->image_alpha, 1);
    EXPECT_EQ(lamp("joker")->image_alpha, 1);
    EXPECT_EQ(lamp("flor_6")->image_alpha, 0);
    // A caught card lights within 9 frames; both lamps of a bonus card.
    hold(g(), {"pijas_7"});
    h->run(9);
    int lit = 0;
    for (luz_poker* l : h->each<luz_poker>())
        if (l->ide == id("pijas_7")) lit += l->image_alpha == 1 ? 1 : 0;
    EXPECT_EQ(lit, 2);
    // A lamp without a card stays dark.
    luz_poker& stray = gm().create<luz_poker>(100, 100);
    h->run(70);
    EXPECT_EQ(stray.image_alpha, 0);
}

// While the round-start jingle plays, every lamp flickers on its own and no refresh comes;
// the mixer tells the jingle plays though the game is silent and headless.
TEST_F(PokerBoard, LampsFlickerWhileTheJinglePlays) {
    gm().audio.set_muted(true);
    h->run(60);
    hold(g(), {"pijas_6"});
    tap_button(2);  // the round starts: the lamps go dark and the jingle plays
    ASSERT_TRUE(gm().audio.is_playing("aregalo"));
    int changes = 0, lit_unheld = 0;
    std::vector<double> last;
    for (luz_poker* l : h->each<luz_poker>()) last.push_back(l->image_alpha);
    for (int f = 0; f < 30; ++f) {
        h->run(1);
        std::size_t k = 0;
        for (luz_poker* l : h->each<luz_poker>()) {
            changes += l->image_alpha != last[k] ? 1 : 0;
            lit_unheld += l->image_alpha == 1 && !poker_card_held(g(), static_cast<int>(l->ide)) ? 1 : 0;
            last[k++] = l->image_alpha;
            EXPECT_EQ(l->alarm[0], 5);
        }
    }
    EXPECT_GT(changes, 30 * 58 / 4);
    EXPECT_GT(lit_unheld, 30 * 58 / 4);
    ASSERT_TRUE(h->run_until([&] { return !gm().audio.is_playing("aregalo"); }, 200));
    // Five frames after the jingle the board shows the round's free card only.
    h->run(5);
    int lit = 0;
    for (luz_poker* l : h->each<luz_poker>()) {
        EXPECT_EQ(l->image_alpha, poker_card_held(g(), static_cast<int>(l->ide)) ? 1 : 0) << l->ide;
        lit += l->image_alpha == 1 ? 1 : 0;
    }
    EXPECT_GE(lit, 1);
    EXPECT_LE(lit, 2);
}

}  // namespace

// The bonus reels: stop times, the recording rules by the ball count and the payout.
#include <map>

#include "core/round_end.h"
#include "tests/gifts/gifts_fixture.h"

namespace gifts_test {
namespace {

class Reels : public gifts_fixture {
protected:
    void SetUp() override { make("Pinball_Dracula"); }
    void spin_all() {
        // An alarm of 1 fires in the next frame, so after the single frame below all three reels
        // are turning.
        for (Rodillos_5x5* r : h->each<Rodillos_5x5>()) r->alarm[0] = 1;
        h->run(1);
    }
    // Spins the reels with reels 1 and 2 forced onto a and b and reel 3 onto c; runs until reel
    // 3 has recorded, and gives the frames left until the payout.
    void forced_spin(int a, int b, int c) {
        spin_all();
        const int s[3] = {a, b, c};
        for (int k = 1; k <= 3; ++k) {
            Rodillos_5x5* r = reel(k);
            // With the animation frozen, the symbol set here is still the one showing when the
            // reel's own stop time comes.
            r->image_speed = 0;
            r->image_index = s[k - 1];
        }
        // Reel 3 stops at frame 90 at the latest, so 100 frames are enough. Its alarm 3 starts
        // counting to the payout at the stop, and the recording frame below already uses up one of
        // those 30 frames.
        ASSERT_TRUE(h->run_until([&] { return reel(3)->alarm[3] > 0; }, 100));
        h->run(1);  // reel 3 records
    }
};

TEST_F(Reels, StopOneAfterTheOtherWithinTheirWindows) {
    std::map<int, std::pair<int, int>> range;  // reel -> (earliest, latest) stop
    // The start values lie outside any possible stop time, so the first spin replaces both.
    for (int k = 1; k <= 3; ++k) range[k] = {1000, -1};
    for (int spin = 0; spin < 60; ++spin) {
        spin_all();  // the frame the reels start in
        const std::int64_t start = h->frame_number();
        std::map<int, std::int64_t> stopped;
        // The limit of 95 frames lies just past the latest stop of reel 3.
        for (int f = 0; f < 95 && stopped.size() < 3; ++f) {
            h->frame();
            for (Rodillos_5x5* r : h->each<Rodillos_5x5>())
                if (!r->spinning() && !stopped.count(static_cast<int>(r->idhe)))
                    stopped[static_cast<int>(r->idhe)] = h->frame_number() - start;
        }
        ASSERT_EQ(stopped.size(), 3u);
        // Reel 2 stops on even frames and reel 3 on multiples of three. The windows do not
        // overlap: reel 1 ends by 30 before reel 2 can stop at 44, and reel 2 ends by 60, six
        // frames before reel 3 can stop at 66.
        EXPECT_EQ(stopped[2] % 2, 0);
        EXPECT_EQ(stopped[3] % 3, 0);
        EXPECT_LT(stopped[1], stopped[2]);
        EXPECT_LE(stopped[2] + 6, stopped[3]);
        for (auto [k, t] : stopped) {
            range[k].first = std::min<int>(range[k].first, static_cast<int>(t));
            range[k].second = std::max<int>(range[k].second, static_cast<int>(t));
        }
        // Lets the payout 30 frames after the last stop pass before the reels are started again.
        h->run(35);
    }
    // Both ends of each window must really occur in the 60 spins. The fixture's fixed seed makes
    // that repeatable, but a change in the number or order of random draws can shift which values
    // come up.
    EXPECT_EQ(range[1], std::make_pair(22, 30));
    EXPECT_EQ(range[2], std::make_pair(44, 60));
    EXPECT_EQ(range[3], std::make_pair(66, 90));
}

TEST_F(Reels, APairEarlyInTheRoundIsCompletedAndPaysThirtyFramesAfterTheThirdStop) {
    for (double bolas : {0.0, 4.0}) {
        for (int s = 0; s <= 8; ++s) {
            g().apuesta = 20;
            g().ganado = 100;
            g().bolas = bolas;
            // Reel 3 is forced onto another symbol, so finding s there shows that the reel
            // completed the pair itself; for s = 8 it was set to 1.
            forced_spin(s, s, (s + 3) % 10);
            EXPECT_EQ(reel(3)->symbol(), s);
            EXPECT_EQ(g().rodillo_3, s);
            // Nothing until the payout, 30 frames after the stop.
            h->run(28);
            EXPECT_EQ(g().ganado, 100) << s;
            h->run(1);
            // The prize multiplies the bet and is added to the win: symbol 0 gives 100 + 2 * 20 =
            // 140, symbol 8 gives 100 + 50 * 20 = 1100. The check three frames later shows that it
            // is paid once.
            EXPECT_EQ(g().ganado, 100 + reels::prize[static_cast<std::size_t>(s)] * 20) << "symbol " << s;
            h->run(3);
            EXPECT_EQ(g().ganado, 100 + reels::prize[static_cast<std::size_t>(s)] * 20);
        }
    }
    EXPECT_EQ(reels::prize[0], 2);
    EXPECT_EQ(reels::prize[8], 50);
}

TEST_F(Reels, LateInTheRoundThePairIsBrokenAndNothingPays) {
    for (double bolas : {5.0, 6.0}) {
        for (int s = 0; s <= 9; ++s) {
            g().apuesta = 20;
            g().ganado = 0;
            g().bolas = bolas;
            // All three reels are forced equal, yet from five settled balls on reel 3 moves one
            // symbol further, and 9 wraps round to 0.
            forced_spin(s, s, s);
            EXPECT_EQ(reel(3)->symbol(), (s + 1) % 10) << s;
            h->run(40);
            EXPECT_EQ(g().ganado, 0) << s;
        }
    }
}

TEST_F(Reels, NinesNeverPay) {
    g().apuesta = 20;
    g().bolas = 2;
    // The pair of nines is completed like any other, but symbol 9 has no payout.
    forced_spin(9, 9, 4);
    EXPECT_EQ(reel(3)->symbol(), 9);
    h->run(40);
    EXPECT_EQ(g().ganado, 0);
}

TEST_F(Reels, NoPairNoMatch) {
    g().apuesta = 20;
    g().bolas = 1;
    // Only reels 1 and 2 make a pair. Reel 3 matching reel 1 is not enough, and without a pair it
    // records its symbol unchanged.
    forced_spin(3, 4, 3);
    EXPECT_EQ(reel(3)->symbol(), 3);
    EXPECT_EQ(g().rodillo_3, 3);
    h->run(40);
    EXPECT_EQ(g().ganado, 0);
}

TEST_F(Reels, ABallSettlingDuringTheSpinThatMakesFiveStopsThePay) {
    g().apuesta = 20;
    g().bolas = 4;
    spin_all();
    for (int k = 1; k <= 3; ++k) {
        reel(k)->image_speed = 0;
        reel(k)->image_index = 2;
    }
    // Twenty frames end before the earliest stop, frame 22, so the ball count changes while all
    // reels still turn. It is read when reel 3 records: a count of 4 would complete the pair with
    // 2, a count of 5 breaks it with 3.
    h->run(20);
    g().bolas = 5;  // the fifth ball settles before reel 3 records
    h->run(120);
    EXPECT_EQ(reel(3)->symbol(), 3);
    EXPECT_EQ(g().ganado, 0);
}

TEST_F(Reels, AMatchAfterTheRoundEndPlaysButPaysNothing) {
    g().apuesta = 20;
    g().bolas = 3;
    forced_spin(7, 7, 0);
    game_ending(gm());  // the bet goes to 0 in the 30 frames before the payout
    // Cleared after the round end, so only the reels' payout could raise it again; with the bet at
    // 0 that payout comes to 0.
    g().ganado = 0;
    // Alarm 3 drops below 0 once it has fired, which marks the payout step as done.
    ASSERT_TRUE(h->run_until([&] { return reel(3)->alarm[3] < 0; }, 40));
    EXPECT_TRUE(gm().audio.is_playing("inicio")) << "the match still plays its jingle";
    h->run(10);
    EXPECT_EQ(g().ganado, 0);
}

TEST_F(Reels, TheRecordedSymbolsSurviveTheRound) {
    g().bolas = 0;
    forced_spin(1, 6, 2);
    EXPECT_EQ(g().rodillo_1, 1);
    EXPECT_EQ(g().rodillo_2, 6);
    EXPECT_EQ(g().rodillo_3, 2);
    play_round();
    h->run(5);
    EXPECT_EQ(g().rodillo_1, 1);
    EXPECT_EQ(g().rodillo_2, 6);
}

}  // namespace
}  // namespace gifts_test

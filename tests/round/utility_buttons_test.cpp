// The in-table buttons: music, sound, free a stuck ball, back to the menu, the press effect.
#include <string>

#include "core/money_displays.h"
#include "core/round_actions.h"
#include "core/utility_buttons.h"
#include "tests/round/round_fixture.h"

namespace round_test {
namespace {

class UtilityButtons : public round_fixture {
protected:
    void SetUp() override {
        round_fixture::SetUp();
        enter("Pinball_Jungle", 1000);
    }
    deco_01* deco(int idd) {
        for (deco_01* d : h->each<deco_01>())
            if (d->idd == idd) return d;
        return nullptr;
    }
    // A music button is no table's room data: the tests place one.
    deco_01* place(int idd) {
        auto& d = gm().create<deco_01>(600, 1200);
        d.idd = idd;
        return &d;
    }
    void tap(engine::instance* i) {
        h->tap(i->x, i->y);
        h->run(1);  // the action runs one frame after the release
    }
    bool track_playing(int n) { return gm().audio.is_playing(engine::find_sound_number(n)->name); }
};

TEST_F(UtilityButtons, MusicTracks) {
    struct track_case { int idd; double from, to; };
    const track_case cases[] = {{2, 7, 0}, {1, 7, 6}, {1, 0, 4}, {2, 3, 4}, {2, 4, 0}};
    for (const track_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.idd) + " from " + std::to_string(c.from));
        deco_01* b = place(c.idd);
        g().cancion = c.from;
        tap(b);
        EXPECT_EQ(g().cancion, c.to);
        EXPECT_TRUE(track_playing(static_cast<int>(c.to)));
        for (int n = 0; n <= 9; ++n) {
            if (n != c.to) {
                EXPECT_FALSE(track_playing(n)) << "track " << n;  // one track at a time
            }
        }
        b->destroy();
    }
}

TEST_F(UtilityButtons, MusicButtonsShowWhetherABetStands) {
    deco_01* prev = place(1);
    deco_01* next = place(2);
    h->run(1);
    EXPECT_EQ(prev->image_index, 0);
    EXPECT_EQ(next->image_index, 1);
    g().apuesta = 10;
    h->run(1);
    EXPECT_EQ(prev->image_index, 2);
    EXPECT_EQ(next->image_index, 3);
}

TEST_F(UtilityButtons, SoundOnAndOff) {
    deco_01* sound = deco(4);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->image_index, 7);
    g().master_audio = 0.5;  // still rising after the room start: counts as on
    tap(sound);
    EXPECT_EQ(g().master_audio, 0);
    EXPECT_EQ(g().master_audiog, 0);
    EXPECT_EQ(sound->image_index, 5);
    h->run(30);
    EXPECT_EQ(g().master_audio, 0);  // the lever raises it only while the sound is on
    tap(sound);
    EXPECT_EQ(g().master_audio, 1);
    EXPECT_EQ(g().master_audiog, 1);
    EXPECT_EQ(sound->image_index, 7);
}

TEST_F(UtilityButtons, FreesABallStuckForMoreThan300Frames) {
    deco_01* free_ball = deco(3);
    ASSERT_NE(free_ball, nullptr);
    disepensador* d = h->first<disepensador>();
    auto& b = gm().create<ball>(250, 1450);  // in the open, clear of every pin and hole
    b.gravity = 0;
    b.deteccionultravegnica = 290;  // counts up by one a frame while nothing holds it
    h->run(1);
    EXPECT_EQ(free_ball->image_index, 4);
    g().saldo = 1234;
    tap(free_ball);  // not stuck long enough: nothing moves, the balance is still saved
    EXPECT_NE(b.x, d->x);
    EXPECT_NE(h->file("savedata.ini")->find("saldo 1=1234"), std::string::npos);
    b.deteccionultravegnica = 301;
    h->run(1);
    EXPECT_EQ(free_ball->image_index, 6);
    b.x = 250;
    b.y = 1450;
    b.deteccionultravegnica = 5000;
    h->press(free_ball->x, free_ball->y);
    h->release(free_ball->x, free_ball->y);
    b.deteccionultravegnica = 5000;  // the ball's own count runs on meanwhile
    h->run(1);
    EXPECT_EQ(b.x, d->x);
    EXPECT_EQ(b.y, d->y);
    EXPECT_LE(b.deteccionultravegnica, 1);  // counted from 0 again (its own step followed)
}

TEST_F(UtilityButtons, ScaleFeedback) {
    deco_01* sound = deco(4);
    EXPECT_EQ(sound->image_xscale, deco_01::rest_scale);
    h->press(sound->x, sound->y);
    EXPECT_EQ(sound->image_xscale, deco_01::held_scale);
    h->release(sound->x, sound->y);
    EXPECT_EQ(sound->image_xscale, deco_01::rest_scale);
}

TEST_F(UtilityButtons, BackToMenuBanksTheWinAndSaves) {
    deco_08* back = h->first<deco_08>();
    ASSERT_NE(back, nullptr);
    g().ganado = 500;
    g().apuesta = 70;  // a bet left standing is lost
    g().regalo_star = 1;
    h->tap(back->x, back->y);
    EXPECT_EQ(g().saldo, 1500);
    EXPECT_EQ(g().ganado, 0);
    const std::string save = *h->file("savedata.ini");
    EXPECT_NE(save.find("saldo 1=1500"), std::string::npos);
    EXPECT_NE(save.find("regalo_star=1"), std::string::npos);
    ASSERT_TRUE(h->run_until([&] { return h->room() == "Menu"; }, 600));
    EXPECT_EQ(g().saldo, 1500);
}

TEST_F(UtilityButtons, BackToMenuInterstitialAtMostOncePerFiveMinutes) {
    ASSERT_TRUE(h->run_until([&] { return g()._interstitial_loaded.value_or(false); }, 300));
    deco_08* back = h->first<deco_08>();
    h->tap(back->x, back->y);
    // The very first departure shows one at once, whatever the round count.
    EXPECT_EQ(h->ads().shows(engine::ad_kind::interstitial), 1);
    h->ads().close_now();
    ASSERT_TRUE(h->run_until([&] { return h->room() == "Menu"; }, 600));
    enter("Pinball_Jungle", 1000);
    ASSERT_TRUE(h->run_until([&] { return g()._interstitial_loaded.value_or(false); }, 300));
    back = h->first<deco_08>();
    h->tap(back->x, back->y);
    EXPECT_EQ(h->ads().shows(engine::ad_kind::interstitial), 1);
}

TEST_F(UtilityButtons, EnteringATableLosesAStandingBet) {
    g().apuesta = 40;
    enter("Pinball_Monkey", 1000);
    EXPECT_EQ(g().apuesta, 0);
}

TEST_F(UtilityButtons, PressEffectDisablesTheValueCounters) {
    auto& e = gm().create<Efecto_boton>(600, 1200);
    g().valor = 50;
    g().saldo = 40;
    h->run(1);
    EXPECT_EQ(g().moned, 50);
    EXPECT_EQ(e.mask_index->name, "mask_trampa");  // the balance is below the coin value
    for (puntajes* p : h->each<puntajes>()) EXPECT_EQ(p->mask_index->name, "spuntajes");
    g().saldo = 1000;
    g().apuesta = 10;
    h->run(1);
    EXPECT_EQ(e.mask_index->name, "botoncuad");
    for (puntajes* p : h->each<puntajes>()) EXPECT_EQ(p->mask_index->name, "mask_trampa");
    h->press(e.x, e.y);
    EXPECT_EQ(e.image_index, 1);
    EXPECT_TRUE(gm().audio.is_playing("bote"));
    h->release(e.x, e.y);
    EXPECT_EQ(e.image_index, 0);
}

TEST_F(UtilityButtons, ButtonsIgnoreTouchesUnderADialog) {
    deco_01* sound = deco(4);
    open_modal_reward("AVISO", "", "");
    h->tap(sound->x, sound->y);
    h->run(1);
    EXPECT_EQ(g().master_audiog, 1);
    deco_08* back = h->first<deco_08>();
    h->tap(back->x, back->y);
    h->run(2);
    EXPECT_EQ(h->room(), "Pinball_Jungle");
}

}  // namespace
}  // namespace round_test

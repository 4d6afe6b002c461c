// The money displays: what the counters and the menu header show, and the value inputs that
// the counters open.
#include <gtest/gtest.h>

#include "core/modals.h"
#include "core/money_displays.h"
#include "engine/resources.h"
#include "fixture.h"

namespace dialogs_test {
namespace {

// Drives the money counters, the menu header and the value inputs through scripted pointer events
// in a headless game. The counter tests set globals such as saldo or apuesta, let a frame pass and
// compare the text, colour, ghost zeros and fit flag that what_to_show returns. The input tests
// press a live counter and look for the dialog it opens, with its title, default and target. The
// header tests read the text and tier of PUNTAJE_MENU or tap it and look for the notice.
class Displays : public game_fixture {
protected:
    // idd picks the figure: here 1 is the win, 2 the bet or the countdown, 3 the balance, 4 the
    // balls and 7 the coin value. It is set after create, so it is in place by the first stepped
    // frame.
    puntajes& make_counter(int idd, double x = 900, double y = 2400) {
        auto& p = gm->create<puntajes>(x, y);
        p.idd = idd;
        return p;
    }
    // Destroys its counter after reading it, so repeated calls in one test read the current
    // globals and leave no counter behind.
    puntajes::shown show(int idd) {
        auto& p = make_counter(idd);
        frames(1);
        puntajes::shown s = p.what_to_show();
        p.destroy();
        return s;
    }
    // Queues a press with no release, so the pointer stays down through the n frames and beyond; a
    // test that presses again must call release first.
    void hold(double x, double y, int n) {
        gm->input.queue_pointer({engine::pointer_event::down, x, y});
        frames(n);
    }
};

TEST_F(Displays, BalanceCounterByTier) {
    struct row { double saldo; const char* text; int color; };
    // From 1e9 up the figure is the balance divided by its tier's threshold: 1.2e10 / 1e9 gives
    // 12, and 2.4e18 / 1e18 gives 2.4, shown as 2. The colour follows the tier of the unrounded
    // amount.
    const row rows[] = {
        {999999999, "999999999", 255},
        {1e9, "1", 16776960},
        {1.2e10, "12", 16776960},
        {2.4e18, "2", 65280},
        {1e9 - 0.4, "1000000000", 255},  // rounds up to ten digits, still the lower tier
        {0, "0", 255},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.saldo);
        gm->g.saldo = r.saldo;
        puntajes::shown s = show(3);
        EXPECT_EQ(s.text, r.text);
        EXPECT_EQ(s.color, r.color);
        EXPECT_EQ(s.ghost, "00000");
        EXPECT_TRUE(s.fit);
    }
}

TEST_F(Displays, NegativeBalanceShowsNA) {
    gm->g.saldo = -5;
    puntajes::shown s = show(3);
    EXPECT_EQ(s.text, "N - A");
    EXPECT_EQ(s.color, engine::c_white);
    EXPECT_EQ(s.ghost, "");
}

TEST_F(Displays, WinBetCountdownAndBall) {
    gm->g.ganado = 0;
    EXPECT_EQ(show(1).text, "0");
    EXPECT_EQ(show(1).color, 255);

    gm->g.apuesta = 3e9;
    gm->g.incierto = 0;
    EXPECT_EQ(show(2).text, "3");
    EXPECT_EQ(show(2).color, 16776960);
    // A nonzero incierto takes the place of the bet on the same counter: the 3e9 bet still stands,
    // yet 5 is shown, in the lowest tier's colour and without fitting.
    gm->g.incierto = 5;
    puntajes::shown c = show(2);
    EXPECT_EQ(c.text, "5");
    EXPECT_EQ(c.color, 255);
    EXPECT_FALSE(c.fit);

    gm->g.bolas = 0;
    EXPECT_EQ(show(4).text, "0");
    EXPECT_EQ(show(4).ghost, "0");
    // bolas is still 0, so the ball object alone raises the figure to 1.
    auto* b = create_named("ball", 100, 100);
    EXPECT_EQ(show(4).text, "1");
    b->destroy();
}

TEST_F(Displays, InfiniteBalanceHasAText) {
    gm->g.saldo = std::numeric_limits<double>::infinity();
    puntajes::shown s = show(3);
    // The same text that shown_whole gives for infinity; white is what tier_color returns from
    // tier 11 up.
    EXPECT_EQ(s.text, "\xE2\x88\x9E");
    EXPECT_EQ(s.color, engine::c_white);  // tier 35
}

TEST_F(Displays, CoinValueCounterWhiteWhileItsTouchIsOff) {
    ASSERT_NE(engine::find_sprite("mask_trampa"), nullptr);
    gm->g.valor = 25;
    auto& p = make_counter(7);
    frames(1);
    EXPECT_EQ(p.what_to_show().text, "25");
    EXPECT_EQ(p.what_to_show().color, 255);
    // No frame runs between the swap and the next read, so the colour has to come from the mask at
    // the moment of the call.
    p.set_mask("mask_trampa");
    EXPECT_EQ(p.what_to_show().color, engine::c_white);
}

// ------------------------------------------------------------ value inputs

TEST_F(Displays, HoldOnTheBetCounterOpensThePercentageInput) {
    gm->g.saldo = 1000;
    gm->g.valor = 10;
    auto& p = make_counter(2);
    frames(2);  // the touch area has been stretched
    EXPECT_DOUBLE_EQ(p.image_xscale, 5);
    EXPECT_DOUBLE_EQ(p.image_yscale, 2);
    // Left of the anchor, inside the stretched area; the same press 200 to the right opens
    // nothing, as the next test shows.
    hold(p.x - 200, p.y + 50, 1);
    auto* d = gm->first<obj_modal_input>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titulo, "% a apostar (1-100)");
    // The default is the current g.valor written as text.
    EXPECT_EQ(d->default_value, "10");
    EXPECT_EQ(d->result_target, "global.valor_apuesta");
    EXPECT_DOUBLE_EQ(d->max_length, 3);
    EXPECT_DOUBLE_EQ(d->kbv_type, 4);
    EXPECT_EQ(d->source_id, p.id);
    EXPECT_DOUBLE_EQ(d->depth, -9999);
    frames(10);  // holding on: still one dialog
    EXPECT_EQ(count<obj_modal_input>(), 1);
}

TEST_F(Displays, BetCounterOpensNothingWhenTheBetCannotBeChosen) {
    struct row { const char* why; double apuesta, saldo, ganado; double dx; };
    // Each row changes one thing from a state that would open the input: no bet, a balance of
    // 1000, no win and a press 200 to the left.
    const row rows[] = {
        {"a bet stands", 10, 1000, 0, -200},
        {"no balance", 0, 0, 0, -200},
        {"a win waits", 0, 1000, 50, -200},
        {"right of the anchor", 0, 1000, 0, 200},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.why);
        gm->g.apuesta = r.apuesta;
        gm->g.saldo = r.saldo;
        gm->g.ganado = r.ganado;
        auto& p = make_counter(2);
        frames(2);
        hold(p.x + r.dx, p.y, 3);
        // Without the release the pointer would still be down when the next row makes its counter.
        release(p.x + r.dx, p.y);
        EXPECT_EQ(count<obj_modal_input>(), 0);
        p.destroy();
    }
}

TEST_F(Displays, NoInputWhileANoticeIsShownButAgainOnceItIsClosed) {
    gm->g.valor = 3;
    auto& p = make_counter(7);
    frames(2);
    open_modal_reward("VALOR INVALIDO", "Coloca un valor entre 1 y 1,000,000", "");
    // This press and its release take four frames, well within the notice's 25 locked steps, so
    // the notice stays open over the counter.
    hold(p.x, p.y, 3);
    release(p.x, p.y);
    EXPECT_EQ(count<obj_modal_input>(), 0);
    unlock();
    tap(10, 10);  // closes the notice
    ASSERT_EQ(count<obj_modal_reward>(), 0);
    // The same press on the same counter now opens the input, so the refusal did not outlast the
    // notice.
    hold(p.x, p.y, 1);
    auto* d = gm->first<obj_modal_input>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titulo, "Valor de moneda");
    EXPECT_EQ(d->result_target, "global.moned");
    EXPECT_DOUBLE_EQ(d->max_length, 8);
}

TEST_F(Displays, NoInputWhileTheTutorialIsShown) {
    auto& p = make_counter(7);
    frames(2);
    auto* t = create_named("obj_tutorial");
    hold(p.x, p.y, 2);
    release(p.x, p.y);
    EXPECT_EQ(count<obj_modal_input>(), 0);
    t->destroy();
}

TEST_F(Displays, PercentageBetThroughTheWholeDialog) {
    modal_layout L;
    gm->g.saldo = 1000;
    auto& p = make_counter(2);
    frames(2);
    hold(p.x - 200, p.y, 1);
    release(p.x - 200, p.y);
    ASSERT_EQ(count<obj_modal_input>(), 1);
    // Emptied first so that the string holds just 50 when OK reads it.
    gm->keyboard_string().clear();
    gm->input.type_text("50");
    unlock();
    tap(L.input_ok());
    EXPECT_EQ(count<obj_modal_input>(), 0);
    // 50 % of 1000 is 500, which moves from the balance to the bet; valor keeps the percentage,
    // not the amount.
    EXPECT_DOUBLE_EQ(gm->g.apuesta, 500);
    EXPECT_DOUBLE_EQ(gm->g.saldo, 500);
    EXPECT_DOUBLE_EQ(gm->g.valor, 50);
}

// ------------------------------------------------------------ menu header

TEST_F(Displays, HeaderBalanceTextAndTier) {
    struct row { double saldo; const char* text; double ana; };
    // Unlike the counters, the header puts separators in the figure; ana is the tier, so 1.2e10
    // reads 12 with ana 1.
    const row rows[] = {{999999999, "999,999,999", 0}, {1e9, "1", 1}, {1.2e10, "12", 1}, {2.4e18, "2", 2},
                        {1234567, "1,234,567", 0}};
    auto& h = gm->create<PUNTAJE_MENU>(600, 200);
    for (const row& r : rows) {
        gm->g.saldo = r.saldo;
        frames(1);
        EXPECT_EQ(h.balance_text(), r.text) << r.saldo;
        EXPECT_DOUBLE_EQ(h.ana, r.ana) << r.saldo;
    }
}

TEST_F(Displays, NegativeBalanceBecomesZeroOnlyInTheMainMenu) {
    auto& h = gm->create<PUNTAJE_MENU>(600, 200);
    gm->g.saldo = -5;
    frames(2);
    EXPECT_DOUBLE_EQ(gm->g.saldo, -5);  // a machine room or any other room shows it as it is
    h.destroy();
    // Rooms are registered for the whole program, so Menu may already exist; an empty one is added
    // just when it does not.
    if (engine::find_room("Menu") == nullptr) {
        engine::room_def r;
        r.name = "Menu";
        engine::register_room(r);
    }
    gm->goto_room("Menu");
    frames(1);
    // A full Menu room may bring its own header, while the empty one has none.
    if (!gm->exists<PUNTAJE_MENU>()) gm->create<PUNTAJE_MENU>(600, 200);
    frames(1);
    EXPECT_DOUBLE_EQ(gm->g.saldo, 0);
}

TEST_F(Displays, HeaderTapShowsTheWholeBalance) {
    gm->g.saldo = 1100;
    auto& h = gm->create<PUNTAJE_MENU>(600, 200);
    tap(h.x, h.y);
    auto* d = gm->first<obj_modal_reward>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titulo, "TU SALDO");
    // The notice uses the short form, where 1100 becomes 1.10K, rather than the header's 1,100.
    EXPECT_EQ(d->subtitulo, "1.10K");
    EXPECT_EQ(d->reward_type, "");
}

TEST_F(Displays, HeaderTapDoesNothingUnderTheRankingOrADialog) {
    auto& h = gm->create<PUNTAJE_MENU>(600, 200);
    create_named("obj_ranking");
    tap(h.x, h.y);
    EXPECT_EQ(count<obj_modal_reward>(), 0);
    for (engine::instance* r : gm->each_named("obj_ranking")) r->destroy();  // if the tap left it open
    // The confirm dialog is a different type from the notice, so it does not add to the count of
    // obj_modal_reward.
    open_modal_confirm("Salir del juego?", "salir_juego");
    tap(h.x, h.y);
    EXPECT_EQ(count<obj_modal_reward>(), 0);
}

}  // namespace
}  // namespace dialogs_test

// The three dialogs driven by presses at their computed button centres on the 1200 x 2732
// screen-fixed layer, and the input guard.
#include <gtest/gtest.h>

#include "core/input_guard.h"
#include "core/modals.h"
#include "engine/log.h"
#include "fixture.h"

namespace dialogs_test {
namespace {

// Each test opens a dialog, lets its lock pass with unlock() or a count of frames, and taps points
// taken from modal_layout, so the taps follow the buttons if their proportions change. A closed
// dialog shows as an instance count of zero; its effects are read from gm->g, the save file, the
// opened links and the captured log.
class Dialogs : public game_fixture {};

// ------------------------------------------------------------ layout

TEST(ModalLayout, GeometryOnTheTableLayer) {
    // The box is centred at (600, 1366) and takes 88 percent of the width, 1056. box(false) is 38
    // percent of the height and box(true), used for the input dialog, 42 percent. Button places
    // are fractions of the box: "Si" is centred at 600 - 232.32 = 367.68.
    modal_layout L(1200, 2732);
    modal_rect b = L.box(false);
    EXPECT_DOUBLE_EQ(b.w, 1056);
    EXPECT_DOUBLE_EQ(b.h, 0.38 * 2732);
    EXPECT_DOUBLE_EQ(b.top(), 1366 - 0.19 * 2732);
    EXPECT_DOUBLE_EQ(L.box(true).h, 0.42 * 2732);
    EXPECT_DOUBLE_EQ(L.confirm_si().cx, 600 - 0.22 * 1056);
    EXPECT_DOUBLE_EQ(L.confirm_no().cy, b.top() + 0.72 * b.h);
    EXPECT_DOUBLE_EQ(L.input_ok().w, 0.36 * 1056);
    EXPECT_DOUBLE_EQ(L.reward_ver_video_hit().w, 0.72 * 1056 + 24);
    // Strictly inside: an edge does not hit.
    modal_rect r{100, 100, 20, 10};
    EXPECT_TRUE(r.contains(100, 100));
    EXPECT_FALSE(r.contains(90, 100));
    EXPECT_FALSE(r.contains(100, 105));
}

// ------------------------------------------------------------ the lock

TEST_F(Dialogs, PressesInTheFirst25StepsAreIgnoredAndNotRecorded) {
    modal_layout L;
    auto& d = open_modal_confirm("Salir del juego?", "salir_juego");
    EXPECT_DOUBLE_EQ(d.depth, -9999);
    EXPECT_TRUE(d.persistent);
    // Both flags start false so that a locked press that recorded itself would show.
    gm->g._sel_touch_consumed = false;
    gm->g._sel_touch_prev = false;
    frames(24);
    press(L.confirm_no().cx, L.confirm_no().cy);  // the 25th step
    EXPECT_EQ(count<obj_modal_confirm>(), 1);
    EXPECT_FALSE(d.puede_tocar);
    EXPECT_FALSE(gm->g._sel_touch_consumed);
    EXPECT_FALSE(gm->g._sel_touch_prev);
    // Lifting the finger takes a step of its own, the 26th, so the press that follows is a new one
    // on the 27th and acts.
    release(L.confirm_no().cx, L.confirm_no().cy);
    press(L.confirm_no().cx, L.confirm_no().cy);
    EXPECT_EQ(count<obj_modal_confirm>(), 0);
    EXPECT_FALSE(gm->ended());
}

TEST_F(Dialogs, The26thStepIsTheFirstToAct) {
    modal_layout L;
    open_modal_confirm("Salir del juego?", "salir_juego");
    // With 25 steps gone, the press itself runs the 26th.
    frames(25);
    press(L.confirm_no().cx, L.confirm_no().cy);
    EXPECT_EQ(count<obj_modal_confirm>(), 0);
    // Unlike a locked press, one that acts is recorded in the shared touch globals, together with
    // the time of its frame.
    EXPECT_TRUE(gm->g._sel_touch_consumed);
    EXPECT_TRUE(gm->g._sel_touch_prev);
    EXPECT_DOUBLE_EQ(gm->g._last_seleccion_time, gm->clock.running_ms());
}

TEST_F(Dialogs, FadeInReachesItsCeilings) {
    auto& d = open_modal_reward("AVISO", "x", "");
    // After 19 steps the content stands at 0.95, which is 0.05 a step, and the background has
    // already reached its limit of 0.75. Five more steps must stop at the limits and not run past
    // them, while the timer goes on counting to 24.
    frames(19);
    EXPECT_NEAR(d.alpha_bg, 0.75, 1e-9);
    EXPECT_NEAR(d.alpha_content, 0.95, 1e-9);
    frames(5);
    EXPECT_DOUBLE_EQ(d.alpha_bg, 0.75);
    EXPECT_DOUBLE_EQ(d.alpha_content, 1.0);
    EXPECT_DOUBLE_EQ(d.anim_timer, 24);
}

// ------------------------------------------------------------ confirm

TEST_F(Dialogs, ConfirmIgnoresPressesOffItsButtons) {
    modal_layout L;
    open_modal_confirm("Seguir a Zorvexa 2?", "url_open", "https://social.example.com/z2");
    // Without this the lock would swallow the taps and the test would pass whatever the buttons
    // did.
    unlock();
    modal_rect b = L.box(false);
    tap(b.left() - 20, b.cy);        // left of the box
    tap(b.cx, b.bottom() + 40);      // below it
    // The buttons are centred at 0.72 of the box height, so a point at 0.2 is well above them.
    tap(b.cx, b.top() + 0.2 * b.h);  // inside the box, on no button
    tap(L.confirm_si().left(), L.confirm_si().cy);  // on the edge: not strictly inside
    EXPECT_EQ(count<obj_modal_confirm>(), 1);
    EXPECT_TRUE(gm->opened_urls.empty());
}

TEST_F(Dialogs, ConfirmSiRunsItsAction) {
    struct row { const char* kind; const char* url; bool opens; bool ends; };
    // "Si" closes the dialog in every row. A link opens only for url_open with an address that is
    // not empty, so an unknown kind ignores the address it was given.
    const row rows[] = {
        {"url_open", "https://social.example.com/z2", true, false},
        {"url_open", "", false, false},
        {"otra_cosa", "https://x.example.com", false, false},
        {"salir_juego", "", false, true},
    };
    modal_layout L;
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        gm->opened_urls.clear();
        open_modal_confirm("Pregunta?", r.kind, r.url);
        unlock();
        tap(L.confirm_si());
        EXPECT_EQ(count<obj_modal_confirm>(), 0);
        EXPECT_EQ(!gm->opened_urls.empty(), r.opens);
        if (r.opens) {
            EXPECT_EQ(gm->opened_urls.back(), r.url);
        }
        EXPECT_EQ(gm->ended(), r.ends);
        // Nothing can be tried once the game has ended, so the row that ends it must stay last.
        if (gm->ended()) break;
    }
}

TEST_F(Dialogs, ConfirmNoOnlyCloses) {
    modal_layout L;
    open_modal_confirm("Salir del juego?", "salir_juego");
    unlock();
    tap(L.confirm_no());
    EXPECT_EQ(count<obj_modal_confirm>(), 0);
    EXPECT_FALSE(gm->ended());
}

// ------------------------------------------------------------ input

TEST_F(Dialogs, InputStartsWithItsDefaultAndTheRightKeyboard) {
    auto& d = open_modal_input("Escribe un nombre", "Anonimo", "global.name", 16, 1, 0);
    // The default text is looked up after one step, in the dialog and in the shared keyboard
    // string alike, since both have to start out the same.
    frames(1);
    EXPECT_EQ(d.text_input, "Anonimo");
    EXPECT_EQ(gm->keyboard_string(), "Anonimo");
    EXPECT_TRUE(gm->input.keyboard_visible);
    EXPECT_EQ(gm->input.keyboard_kind, 1);
    // The keyboard is shared between dialogs, so the first one goes before the second opens and
    // sets its own kind.
    d.destroy();
    auto& n = open_modal_input("Valor de moneda", "1", "global.moned", 8, 4, 0);
    frames(1);
    EXPECT_EQ(n.text_input, "1");
    EXPECT_EQ(gm->input.keyboard_kind, 4);
}

TEST_F(Dialogs, InputCutsToMaxLengthInCharacters) {
    // The limit of 4 holds for the default text as well as for what is typed, and the cut text is
    // written back to the keyboard string.
    auto& d = open_modal_input("Escribe", "abcdefghij", "", 4, 1, 0);
    frames(1);
    EXPECT_EQ(d.text_input, "abcd");
    EXPECT_EQ(gm->keyboard_string(), "abcd");
    // Writing the string directly skips the key events. Five letters of two bytes each make 10
    // bytes, and the four that remain make 8, so the limit counts characters.
    gm->keyboard_string() = "\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1";  // five "ñ"
    frames(1);
    EXPECT_EQ(d.text_input, "\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1");
}

TEST_F(Dialogs, OkWithAnEmptyFieldWaits) {
    modal_layout L;
    open_modal_input("Inserta codigo", "", "codigo_promo", 30, 1, 0);
    unlock();
    tap(L.input_ok());
    EXPECT_EQ(count<obj_modal_input>(), 1);
    // The point is left of the box and also above it, as the box begins near y = 792. Unlike a
    // plain notice, this dialog does not close on a press outside.
    tap(L.box(true).left() - 30, 100);  // outside the box: nothing either
    EXPECT_EQ(count<obj_modal_input>(), 1);
}

TEST_F(Dialogs, OkAppliesTheTextAndHidesTheKeyboard) {
    modal_layout L;
    open_modal_input("Escribe un nombre", "Anonimo", "global.name", 16, 1, 0);
    unlock();
    // Removing the last "o" and typing "a" turns the default into "Anonima", which proves that the
    // edited text is applied and not the default.
    gm->input.backspace();
    gm->input.type_text("a");
    // Gives the dialog a step to take up the edited text before "OK" is tapped.
    frames(1);
    tap(L.input_ok());
    EXPECT_EQ(count<obj_modal_input>(), 0);
    EXPECT_EQ(gm->g.name.value_or("<none>"), "Anonima");
    EXPECT_FALSE(gm->input.keyboard_visible);
    EXPECT_EQ(saved_text("Usuario", "Name"), "Anonima");
}

TEST_F(Dialogs, CancelarAppliesNothing) {
    modal_layout L;
    gm->g.name = "Luz";
    open_modal_input("Cambia tu nombre", "Luz", "global.name", 16, 1, 0);
    unlock();
    // The field now holds more than the old name, so an applied text would show as "Luzita".
    gm->input.type_text("ita");
    tap(L.input_cancel());
    EXPECT_EQ(count<obj_modal_input>(), 0);
    EXPECT_EQ(gm->g.name.value_or("<none>"), "Luz");
    EXPECT_FALSE(gm->input.keyboard_visible);
    EXPECT_EQ(saved_text("Usuario", "Name"), "<none>");
}

TEST_F(Dialogs, TappingTheFieldShowsTheKeyboardAgain) {
    modal_layout L;
    open_modal_input("% a apostar (1-100)", "1", "global.valor_apuesta", 3, 4, 0);
    unlock();
    // Hidden by hand, so that only the tap on the field can bring the keyboard back. It must
    // return with the kind the dialog was opened with.
    gm->keyboard_hide();
    tap(L.input_field());
    EXPECT_EQ(count<obj_modal_input>(), 1);
    EXPECT_TRUE(gm->input.keyboard_visible);
    EXPECT_EQ(gm->input.keyboard_kind, 4);
}

TEST_F(Dialogs, ReturnKeyConfirmsLikeOk) {
    open_modal_input("Escribe un nombre", "Anonimo", "global.name", 16, 1, 0);
    frames(3);
    gm->input.queue_key_release(engine::key::enter);  // still locked: nothing
    frames(1);
    EXPECT_EQ(count<obj_modal_input>(), 1);
    // Together with the four steps already run this makes 29, past the lock of 25.
    frames(25);
    gm->input.queue_key_release(engine::key::enter);
    frames(1);
    EXPECT_EQ(count<obj_modal_input>(), 0);
    EXPECT_EQ(gm->g.name.value_or("<none>"), "Anonimo");
}

// ------------------------------------------------------------ notice and video offer

TEST_F(Dialogs, PlainNoticeClosesOnAnyPress) {
    // The empty reward type makes this a plain notice; with a type set, as in the next test,
    // presses off the buttons leave it open.
    open_modal_reward("TU SALDO", "1.10K", "");
    unlock();
    tap(5, 5);  // far outside the box and its "OK"
    EXPECT_EQ(count<obj_modal_reward>(), 0);
    EXPECT_TRUE(engine::log_contains("MODAL >> Click en ty=5 tx=5 by1="));
}

TEST_F(Dialogs, OfferStaysOpenOffItsButtons) {
    modal_layout L;
    open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas");
    unlock();
    modal_rect b = L.box(false);
    tap(b.cx, b.top() + 0.2 * b.h);
    tap(5, 5);
    EXPECT_EQ(count<obj_modal_reward>(), 1);
}

TEST_F(Dialogs, NoGraciasGrantsNothing) {
    modal_layout L;
    // Starting from zero makes a grant of any size visible.
    gm->g.saldo = 0;
    open_modal_reward("SIN MONEDAS", "Mira un video y recibe 1000 monedas", "monedas");
    unlock();
    tap(L.reward_no_gracias());
    EXPECT_EQ(count<obj_modal_reward>(), 0);
    EXPECT_DOUBLE_EQ(gm->g.saldo, 0);
    EXPECT_TRUE(engine::log_contains("MODAL >> No gracias tocado"));
}

TEST_F(Dialogs, VerVideoWithoutAVideoGrantsTheFallback) {
    struct row {
        const char* kind;
        double saldo_before, ganado_before;
        double saldo_after, ganado_after;
        bool saves_balance, saves_day;
    };
    // The fallback adds 200 coins for monedas, daily and daily_2x, whatever the text offers. For
    // duplicar it multiplies the win by 1.5 and leaves the balance alone, so 1000 becomes 1500 and
    // 0 stays 0. The last two kinds close the dialog without changing either amount.
    const row rows[] = {
        {"monedas", 0, 0, 200, 0, true, false},
        {"daily", 50, 0, 250, 0, true, true},
        {"daily_2x", 50, 0, 250, 0, true, true},
        {"duplicar", 10, 1000, 10, 1500, false, false},
        {"duplicar", 10, 0, 10, 0, false, false},
        {"duplicar", 10, 333, 10, 500, false, false},  // 499.5 rounds up
        {"boost_apuesta", 10, 0, 10, 0, false, false},
        {"reset_saldo", 10, 0, 10, 0, false, false},
    };
    modal_layout L;
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " " + std::to_string(r.ganado_before));
        // The save and the log are emptied for each row, otherwise a value or message left by an
        // earlier row could satisfy the checks below.
        std::filesystem::remove(dir / "savedata.ini");
        engine::clear_captured_log();
        auto* panel = create_named("obj_daily_bonus");
        panel->set_field("disponible", 1);
        gm->g.saldo = r.saldo_before;
        gm->g.ganado = r.ganado_before;
        open_modal_reward("OFERTA", "texto", r.kind);
        unlock();
        // The fallback is taken only when no video is ready, so the test stops here if one is
        // loaded.
        ASSERT_FALSE(gm->ads().is_loaded(engine::ad_kind::rewarded));
        tap(L.reward_ver_video());
        EXPECT_EQ(count<obj_modal_reward>(), 0);
        EXPECT_DOUBLE_EQ(gm->g.saldo, r.saldo_after);
        EXPECT_DOUBLE_EQ(gm->g.ganado, r.ganado_after);
        EXPECT_TRUE(engine::log_contains("MODAL >> Fallback: dando reward gratis"));
        EXPECT_TRUE(engine::log_contains(std::string("MODAL >> VER VIDEO tocado, can_show=false type=") + r.kind));
        EXPECT_DOUBLE_EQ(saved_real("save1", "saldo 1", -1), r.saves_balance ? r.saldo_after : -1);
        // The expected day is a constant, so this depends on the test clock and not on the real
        // date.
        EXPECT_DOUBLE_EQ(saved_real("save1", "daily_bonus_day", -1), r.saves_day ? 20260314 : -1);
        // Only the daily kinds use up the bonus, turning the panel's field from 1 to 0; the others
        // must leave it available.
        EXPECT_DOUBLE_EQ(*panel->get_field("disponible"), r.saves_day ? 0 : 1);
        panel->destroy();
    }
}

TEST_F(Dialogs, FallbackSavesUnderTheCurrentMenuLevel) {
    modal_layout L;
    // The menu level is part of the key, so the 5 + 200 = 205 coins go under "saldo 3" and "saldo
    // 1" stays absent.
    gm->g.tipo_menu = 3;
    gm->g.saldo = 5;
    open_modal_reward("SIN MONEDAS", "x", "monedas");
    unlock();
    tap(L.reward_ver_video());
    EXPECT_DOUBLE_EQ(saved_real("save1", "saldo 3", -1), 205);
    EXPECT_DOUBLE_EQ(saved_real("save1", "saldo 1", -1), -1);
}

TEST_F(Dialogs, VerVideoHitAreaIsTwelvePixelsLarger) {
    modal_layout L;
    gm->g.saldo = 0;
    open_modal_reward("SIN MONEDAS", "x", "monedas");
    unlock();
    modal_rect v = L.reward_ver_video();
    // Six pixels past the drawn edge is still inside the 12 added on each side.
    tap(v.right() + 6, v.cy);
    EXPECT_EQ(count<obj_modal_reward>(), 0);
    EXPECT_DOUBLE_EQ(gm->g.saldo, 200);
}

TEST_F(Dialogs, VerVideoWithALoadedVideoStartsItAndLeavesOnTheThirdStep) {
    modal_layout L;
    ads->set_mode(engine::ads_mode::fill);
    ads->script(engine::ad_kind::rewarded, {{true, 1}});
    gm->ads().load(engine::ad_kind::rewarded);
    // Loading is not immediate, so some frames have to pass before the video counts as ready.
    frames(5);
    ASSERT_TRUE(gm->ads().is_loaded(engine::ad_kind::rewarded));
    gm->g._rewarded_loaded = true;
    gm->g.ganado = 1000;
    auto& d = open_modal_reward("GANASTE", "Mira un video y gana 2K", "duplicar");
    unlock();
    press(L.reward_ver_video().cx, L.reward_ver_video().cy);  // step S
    // The kind is kept in a global because the dialog is gone three steps later, and the callback
    // that pays the reward may come after that.
    EXPECT_EQ(gm->g.reward_pending.value_or(""), "duplicar");
    EXPECT_EQ(gm->g._rewarded_loaded, std::optional<bool>(false));
    EXPECT_EQ(ads->shows(engine::ad_kind::rewarded), 1);
    EXPECT_DOUBLE_EQ(gm->g.ganado, 1000);  // the reward comes with the video's callback
    ASSERT_TRUE(d._destroying.has_value());
    // The press sets the count to 3 and the dialog goes when it runs out: 2 after S+1, 1 after S+2
    // and gone on S+3.
    EXPECT_DOUBLE_EQ(*d._destroying, 3);
    EXPECT_TRUE(engine::log_contains("MODAL >> VER VIDEO tocado, can_show=true type=duplicar"));
    release(0, 0);  // S+1
    EXPECT_EQ(count<obj_modal_reward>(), 1);
    frames(1);  // S+2
    EXPECT_EQ(count<obj_modal_reward>(), 1);
    frames(1);  // S+3
    EXPECT_EQ(count<obj_modal_reward>(), 0);
}

TEST_F(Dialogs, PressesWhileTheVideoStartsDoNothing) {
    modal_layout L;
    ads->set_mode(engine::ads_mode::fill);
    ads->script(engine::ad_kind::rewarded, {{true, 1}});
    gm->ads().load(engine::ad_kind::rewarded);
    frames(5);
    gm->g.saldo = 0;
    auto& d = open_modal_reward("SIN MONEDAS", "x", "monedas");
    unlock();
    // Set by hand, so the dialog is already leaving but no video was started and no reward can
    // arrive.
    d._destroying = 3;  // as right after the tap on "VER VIDEO"
    gm->g._sel_touch_consumed = false;
    press(L.reward_no_gracias().cx, L.reward_no_gracias().cy);
    EXPECT_EQ(count<obj_modal_reward>(), 1);
    EXPECT_FALSE(gm->g._sel_touch_consumed);
    EXPECT_FALSE(engine::log_contains("No gracias tocado"));
    // The ignored press was the first of the three steps, so these two finish the count. The
    // dialog closes by itself and not through the button.
    frames(2);
    EXPECT_EQ(count<obj_modal_reward>(), 0);
    EXPECT_DOUBLE_EQ(gm->g.saldo, 0);
}

TEST_F(Dialogs, DialogsOutliveARoomChange) {
    engine::room_def r;
    r.name = "dialogs_test_room_2";
    engine::register_room(r);
    open_modal_reward("AVISO", "x", "");
    // The dialog has to be persistent to survive this. The frames that follow let the change
    // finish before the count is taken.
    gm->goto_room("dialogs_test_room_2");
    frames(2);
    EXPECT_TRUE(gm->room_is("dialogs_test_room_2"));
    EXPECT_EQ(count<obj_modal_reward>(), 1);
}

// ------------------------------------------------------------ the input guard

TEST_F(Dialogs, InputGuardTruthTable) {
    enum what { reward, confirm, input, tutorial, anuncio, ranking, daily, n_what };
    auto make = [&](int w) -> engine::instance* {
        switch (w) {
        case reward: return &open_modal_reward("AVISO", "", "");
        case confirm: return &open_modal_confirm("?", "");
        case input: return &open_modal_input("Escribe", "", "", 20, 1, 0);
        case tutorial: return create_named("obj_tutorial");
        case anuncio: return create_named("anuncio");
        case ranking: return create_named("obj_ranking");
        default: return create_named("obj_daily_bonus");
        }
    };
    struct row { std::vector<int> present; bool open; };
    // The ranking and the daily panel do not block input, alone or together, but they must not
    // hide another instance that does.
    const std::vector<row> rows = {
        {{}, false},
        {{reward}, true},
        {{confirm}, true},
        {{input}, true},
        {{tutorial}, true},
        {{anuncio}, true},
        {{ranking}, false},
        {{daily}, false},
        {{ranking, daily}, false},
        {{ranking, tutorial}, true},
        {{daily, input}, true},
    };
    for (const row& r : rows) {
        std::vector<engine::instance*> made;
        for (int w : r.present) made.push_back(make(w));
        std::string trace;
        for (int w : r.present) trace += std::to_string(w) + " ";
        EXPECT_EQ(scr_any_modal_open(), r.open) << "present: " << trace;
        // Everything made for the row is removed, and the guard must then read false at once,
        // without a frame in between. This also keeps one row from leaking into the next.
        for (auto* i : made) i->destroy();
        EXPECT_FALSE(scr_any_modal_open());
    }
}

}  // namespace
}  // namespace dialogs_test

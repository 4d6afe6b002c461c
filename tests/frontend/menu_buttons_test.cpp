// The menu buttons of the level menus: what each release gives, and that each is inert while a
// dialog or the ranking overlay is up.
#include <functional>

#include "frontend/levels.h"
#include "frontend/menu_buttons.h"
#include "frontend/online/ranking.h"
#include "front_fixture.h"

namespace front_test {
namespace {

// Fixture for the tests below: button finds what to tap, clear brings the menu back to a known
// state, and outcome turns whatever a release left behind into one text. Comparing that whole text
// catches an unwanted extra effect as well as a missing one.
class buttons : public front {
protected:
    void SetUp() override {
        // These options have to be set before a test boots the game. The links all differ, so a
        // button wired to the wrong one shows up in the compared text.
        opt.ads = engine::ads_mode::none;  // no video unless a test loads one
        opt.settings.store_url = "https://store.test/app";
        opt.settings.social_url_1 = "https://social.test/uno";
        opt.settings.social_url_2 = "https://social.test/dos";
        opt.settings.group_url = "https://group.test/grupo";
        opt.settings.review_url = "https://store.test/review";
    }
    // One object name can serve several buttons, told apart only by image frame: deco_05 is the
    // free coins on frame 0 and leaving the game on frame 1. Returns null when no instance
    // matches, so callers that assert on it stop before the tap.
    engine::instance* button(const std::string& object, int frame) {
        for (engine::instance* i : game().each_named(object))
            if (static_cast<int>(i->image_index) == frame) return i;
        return nullptr;
    }
    void clear() {
        for (auto* d : h->each<obj_modal_reward>()) d->destroy();
        for (auto* d : h->each<obj_modal_confirm>()) d->destroy();
        for (auto* d : h->each<obj_modal_input>()) d->destroy();
        for (auto* r : h->each<obj_ranking>()) r->destroy();
        for (auto* n : h->each<niveles>()) n->destroy();
        game().opened_urls.clear();
        // Any value but 1 would do here: outcome reports only 1, so a release that sets it becomes
        // visible.
        g().tipo_menu = 3;
    }
    // What a release left behind, in one line.
    std::string outcome() {
        // The parts are added in a fixed order, whatever order the effects happened in, and an
        // empty text means the release did nothing that is looked at here. Only the first dialog
        // of each kind is read.
        std::string s;
        if (auto* d = h->first<obj_modal_input>()) s += "input:" + d->titulo + "|" + d->default_value + "|" + d->result_target + "|" + std::to_string(static_cast<int>(d->max_length)) + ";";
        if (auto* d = h->first<obj_modal_confirm>()) s += "confirm:" + d->mensaje + "|" + d->callback_kind + "|" + d->url_target + ";";
        if (auto* d = h->first<obj_modal_reward>()) s += "notice:" + d->titulo + "|" + d->subtitulo + "|" + d->reward_type + ";";
        if (ranking_shown(game())) s += "ranking;";
        if (game().exists<niveles>()) s += "chart;";
        for (const std::string& u : game().opened_urls) s += "url:" + u + ";";
        if (g().tipo_menu == 1) s += "tipo_menu 1;";
        return s;
    }
};

TEST_F(buttons, each_release_gives_its_dialog_page_or_overlay_and_nothing_under_the_guard_or_the_ranking) {
    struct row {
        const char* object;
        int frame;
        const char* gives;
    };
    // The last column is written exactly as outcome builds it. In the first row the input dialog
    // has the title "Cambia tu nombre", the default "Jugador", the target global.name and a limit
    // of 16 characters. A notice with no reward type ends in "|;".
    const row rows[] = {
        {"cambianombre", 0, "input:Cambia tu nombre|Jugador|global.name|16;"},
        {"deco_02", 0, "confirm:Seguir a Zorvexa 2?|url_open|https://social.test/uno;"},
        {"deco_02", 1, "confirm:Seguir a Zorvexa Virtual?|url_open|https://social.test/dos;"},
        {"deco_03", 0, "ranking;tipo_menu 1;"},
        {"deco_05", 0, "notice:VIDEO NO DISPONIBLE|Intenta de nuevo en unos minutos|;"},
        {"deco_05", 1, "confirm:Salir del juego?|salir_juego|;"},
        {"deco_06", 0, "confirm:Quieres 10,000,000 Monedas por solo escribir una resena?|url_open|https://store.test/review;"},
        {"deco_07", 0, "ranking;chart;tipo_menu 1;"},
        {"deco_07", 1, "url:https://group.test/grupo;"},
        {"objfps", 0, "url:https://store.test/app;"},
    };
    for (const char* room : {"Menu", "Menu_Master"}) {
        boot(named_save());
        h->goto_room(room);
        g().player_dif = room == std::string("Menu") ? 1 : 3;
        h->run(20);
        for (const row& r : rows) {
            SCOPED_TRACE(std::string(room) + " " + r.object + " frame " + std::to_string(r.frame));
            // The same instance is tapped three times: free, under a notice and under the ranking.
            // This works because clear removes dialogs and overlays but leaves the buttons alone.
            engine::instance* b = button(r.object, r.frame);
            ASSERT_NE(b, nullptr);
            clear();
            h->tap(b->x, b->y);
            EXPECT_EQ(outcome(), r.gives);
            // Under the input guard: only the notice that raised it.
            clear();
            open_modal_reward("AVISO", "", "");
            h->tap(b->x, b->y);
            EXPECT_EQ(outcome(), "notice:AVISO||;");
            // Under the ranking overlay: nothing (the tap then closes the overlay by its own rule).
            clear();
            open_ranking(game());
            h->tap(b->x, b->y);
            // An empty text needs the overlay to be gone already and tipo_menu to be something
            // other than 1, so the tap has closed the ranking and the button beneath has not
            // acted.
            EXPECT_EQ(outcome(), "");
        }
        clear();
    }
}

// Two values are followed: master_audiog, the level the lever works toward, and master_audio, the
// current one. The toggle turns each to 0 if it is above 0 and to 0.5 if it is 0.
TEST_F(buttons, the_sound_toggle_goes_0_then_half_and_each_gain_on_its_own) {
    at_menu();
    h->run(60);  // the lever raises the volume
    ASSERT_EQ(g().master_audiog, 1);
    ASSERT_GT(g().master_audio, 0);
    engine::instance* b = button("mute_menu", 0);
    ASSERT_NE(b, nullptr);
    h->tap(b->x, b->y);
    EXPECT_EQ(g().master_audiog, 0);
    EXPECT_EQ(g().master_audio, 0);
    EXPECT_EQ(game().audio.master_gain(), 0);
    h->tap(b->x, b->y);
    EXPECT_EQ(g().master_audiog, 0.5);
    EXPECT_EQ(g().master_audio, 0.5);
    EXPECT_EQ(game().audio.master_gain(), 0.5);
    h->run(60);  // 0.5 is not 1: the lever raises it no further
    EXPECT_EQ(g().master_audio, 0.5);
    EXPECT_EQ(b->image_index, 0);
    // The two values are set to opposite states by hand. A toggle that derived one from the other
    // would leave them equal, while the right one gives 0 and 0.5.
    g().master_audiog = 1;
    g().master_audio = 0;
    menu_sound_toggle(game());
    EXPECT_EQ(g().master_audiog, 0);
    EXPECT_EQ(g().master_audio, 0.5);
}

TEST_F(buttons, free_coins_with_a_video_grant_1000_only_after_the_reward) {
    opt.ads = engine::ads_mode::fill;
    at_menu();
    // A showing lasts 10 frames here, so the 12 frames run further down get past it before the
    // video is closed.
    h->ads().set_show_frames(10);
    // Without a loaded video the button would give the "VIDEO NO DISPONIBLE" notice instead of the
    // offer.
    ASSERT_TRUE(h->run_until([&] { return game().ads().is_loaded(engine::ad_kind::rewarded); }, 300));
    const double saldo = g().saldo;
    engine::instance* b = button("deco_05", 0);
    h->tap(b->x, b->y);
    obj_modal_reward* offer = h->first<obj_modal_reward>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->titulo, "+1,000 MONEDAS");
    EXPECT_EQ(offer->subtitulo, "Mira un video y suma 1,000 a tu saldo");
    // Despite its name this reward type adds to the balance: the end of the test expects the old
    // saldo plus 1000.
    EXPECT_EQ(offer->reward_type, "reset_saldo");
    // A fresh dialog ignores presses for a short while, so the test waits before tapping its
    // button.
    h->run(26);
    const modal_rect v = modal_layout().reward_ver_video();
    h->tap_layer(v.cx, v.cy);
    EXPECT_EQ(g().saldo, saldo);  // the video is showing: nothing yet
    h->run(12);
    h->ads().close_now();
    h->run(3);
    EXPECT_EQ(g().saldo, saldo + 1000);
    // The default of -1 cannot pass for a real balance, so a key that was never written fails the
    // check.
    EXPECT_EQ(saved("save1", "saldo 1", -1), saldo + 1000);
}

TEST_F(buttons, free_coins_without_a_video_grant_nothing) {
    at_menu();
    const double saldo = g().saldo;
    engine::instance* b = button("deco_05", 0);
    h->tap(b->x, b->y);
    ASSERT_NE(h->first<obj_modal_reward>(), nullptr);
    EXPECT_EQ(h->first<obj_modal_reward>()->titulo, "VIDEO NO DISPONIBLE");
    h->run(26);
    h->tap_layer(600, 1366);  // any press closes the notice
    h->run(30);
    EXPECT_EQ(h->count<obj_modal_reward>(), 0);
    EXPECT_EQ(g().saldo, saldo);
}

TEST_F(buttons, a_rename_saves_the_name_and_its_backup_and_asks_the_server_nothing) {
    at_menu();
    // Only the count is kept. It is compared again after 60 more frames, so a request sent with
    // some delay is caught too.
    const std::size_t requests = h->web().requests.size();
    engine::instance* b = button("cambianombre", 0);
    h->tap(b->x, b->y);
    obj_modal_input* d = h->first<obj_modal_input>();
    ASSERT_NE(d, nullptr);
    h->run(26);
    game().keyboard_string() = "Nuevo";
    // The typed text is set between frames; this frame lets the dialog pick it up before OK is
    // tapped.
    h->run(1);
    const modal_rect ok = modal_layout().input_ok();
    h->tap_layer(ok.cx, ok.cy);
    EXPECT_EQ(h->count<obj_modal_input>(), 0);
    EXPECT_EQ(g().name.value_or(""), "Nuevo");
    EXPECT_EQ(test::saved_text(game().ini, "Usuario", "Name", ""), "Nuevo");
    EXPECT_EQ(test::saved_text(game().ini, "Usuario", "Name", "", "savedata.bak"), "Nuevo");
    // Only the name changes; the user value must stay as it was.
    EXPECT_EQ(g().user, "7");
    h->run(60);
    EXPECT_EQ(h->web().requests.size(), requests);
}

TEST_F(buttons, leaving_the_game_writes_the_balance_and_its_backup_first) {
    at_menu();
    // Changed in memory only, so finding 4321 in both files proves that leaving the game wrote
    // them.
    g().saldo = 4321;
    engine::instance* b = button("deco_05", 1);
    h->tap(b->x, b->y);
    ASSERT_NE(h->first<obj_modal_confirm>(), nullptr);
    h->run(26);
    const modal_rect si = modal_layout().confirm_si();
    h->tap_layer(si.cx, si.cy);
    EXPECT_TRUE(game().ended());
    EXPECT_EQ(saved("save1", "saldo 1", -1), 4321);
    EXPECT_EQ(test::saved_real(game().ini, "save1", "saldo 1", -1, "savedata.bak"), 4321);
}

TEST_F(buttons, the_ranking_button_for_the_chart_needs_a_connection) {
    // Has to be set before the game starts, like the other options.
    opt.network = false;
    at_menu();
    // Starts away from 1, so the check below shows that the refused button did not touch it.
    g().tipo_menu = 3;
    engine::instance* b = button("deco_07", 0);
    h->tap(b->x, b->y);
    ASSERT_NE(h->first<obj_modal_reward>(), nullptr);
    EXPECT_EQ(h->first<obj_modal_reward>()->titulo, "SIN INTERNET");
    EXPECT_EQ(h->first<obj_modal_reward>()->subtitulo, "Revisa tu conexion a internet");
    EXPECT_FALSE(ranking_shown(game()));
    EXPECT_EQ(g().tipo_menu, 3);
    // The Top-100 button asks for no connection: the overlay opens and says it could not load.
    for (auto* d : h->each<obj_modal_reward>()) d->destroy();
    engine::instance* top = button("deco_03", 0);
    h->tap(top->x, top->y);
    EXPECT_TRUE(ranking_shown(game()));
}

}  // namespace
}  // namespace front_test

// The player levels: the level-up in the menu of the player's level, the moves along the chain
// of level menus, the store-review gift and the levels chart.
#include <cmath>
#include <limits>
#include <set>

#include "core/utility_buttons.h"
#include "frontend/levels.h"
#include "frontend/online/ranking.h"
#include "front_fixture.h"

namespace front_test {
namespace {

// Doubles near 1e17 lie 16 apart, so this is 100000000000000016. Writing 1e17 + 1 would round back
// to 1e17 and cross no threshold.
const double above_1e17 = std::nextafter(1e17, std::numeric_limits<double>::infinity());

// The save names no balance on purpose: enter() puts that in memory, so a balance read back from
// disk later was written by the game itself.
std::string level_save(int player_dif, int regalo_star = 0) {
    return "[Usuario]\nName=\"Jugador\"\nID=\"7\"\n[save1]\ntutorial_visto=1\nplayer_dif=" +
           std::to_string(player_dif) + "\nregalo_star=" + std::to_string(regalo_star) + "\n";
}

// Each call of enter() builds a new harness, so the tests that loop over rows or levels start
// every pass from a new game and carry nothing over from the previous one.
class levels : public front {
protected:
    // The options have to be set here, before any boot(), because the harness is built from them.
    void SetUp() override { opt.ads = engine::ads_mode::none; }
    // A returning player of `level` straight into `room` (its instances made, none of its frames run).
    void enter(const std::string& room, int level, double saldo = 5000, int regalo_star = 0) {
        // The order matters: boot() already runs a frame in the first room, and the balance is
        // assigned only after the room change, so the room's first frame is the first one that
        // sees it.
        boot(level_save(level, regalo_star));
        h->goto_room(room);
        g().saldo = saldo;
    }
    deco_06* controller() { return h->first<deco_06>(); }
    obj_modal_reward* notice() { return h->first<obj_modal_reward>(); }
    bool ranking_open() { return ranking_shown(game()); }
    // Reads the stored level, not the one in memory; -1 means that the key was never written.
    double saved_level() { return saved("save1", "player_dif", -1); }
    // Destroys the dialogs and the ranking directly, without a tap, so no button is pressed on the
    // way out.
    void close_all() {
        for (auto* d : h->each<obj_modal_reward>()) d->destroy();
        for (auto* d : h->each<obj_modal_confirm>()) d->destroy();
        for (auto* r : h->each<obj_ranking>()) r->destroy();
    }
    // Frames until the room is `room`, at most `frames`, noting every room passed.
    int frames_to(const std::string& room, int frames, std::set<std::string>* passed = nullptr) {
        // Counts from 1 and looks at the room only after a frame has run. A room that is already
        // current therefore gives 1, not 0, and -1 is a time-out.
        for (int n = 1; n <= frames; ++n) {
            h->frame();
            if (passed) passed->insert(h->room());
            if (h->room() == room) return n;
        }
        return -1;
    }
    void tap_on(engine::instance& i) { h->tap(i.x, i.y); }
    // Waits out a dialog's 25 locked steps and presses at a screen-layer point.
    void answer(const modal_rect& r) {
        // One frame more than the lock, so the press is not swallowed. The point is in
        // screen-layer coordinates, hence tap_layer and not the room tap that tap_on uses.
        h->run(26);
        h->tap_layer(r.cx, r.cy);
    }
};

TEST_F(levels, level_up_at_level_1_frame_by_frame) {
    enter("Menu", 1, above_1e17);
    ASSERT_NE(controller(), nullptr);
    // This frame only resets the balance and opens the ranking. The level follows 30 frames later
    // and the room change 60 frames later, and the steps below stop one frame short of each to pin
    // the exact moment.
    h->frame();  // the first level check
    EXPECT_EQ(g().saldo, 10000);
    EXPECT_EQ(g().tipo_menu, 1);
    EXPECT_TRUE(ranking_open());
    EXPECT_EQ(h->first<obj_ranking>()->rank, 10000);  // the Top-100 records 10,000
    EXPECT_EQ(g().player_dif, 1);
    EXPECT_EQ(notice(), nullptr);
    // One frame short of the congratulation: memory and disk must still hold level 1.
    h->run(29);
    EXPECT_EQ(saved_level(), 1);
    EXPECT_EQ(notice(), nullptr);
    h->frame();  // +30
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->titulo, "NIVEL PROFESIONAL");
    EXPECT_EQ(notice()->subtitulo, "Felicidades Jugador! Subiste de nivel");
    EXPECT_EQ(g().player_dif, 2);
    EXPECT_EQ(saved_level(), 2);
    EXPECT_EQ(saved("save1", "saldo 1", -1), 10000);
    EXPECT_EQ(saved("save1", "tipo_menu", -1), 1);
    std::set<std::string> passed;
    h->run(29);
    EXPECT_EQ(h->room(), "Menu");
    EXPECT_EQ(frames_to("Menu_Pro", 1, &passed), 1);  // +60, straight, no loading room
    EXPECT_EQ(passed.count("rm_Loading"), 0u);
    EXPECT_EQ(g().saldo, 10000);
    EXPECT_EQ(g().player_dif, 2);
    // The overlay came along; in Menu_Pro a level-2 player climbs no further with 10,000.
    EXPECT_TRUE(ranking_open());
    h->run(200);
    EXPECT_EQ(h->room(), "Menu_Pro");
    EXPECT_EQ(g().player_dif, 2);
}

TEST_F(levels, every_menu_of_the_chain_congratulates_with_its_own_row) {
    // The level is that of the menu being left. It is also the expected tipo_menu and the number
    // in the balance's key, so the Menu_Pro row looks at "saldo 2" although the player has just
    // become level 3.
    struct row {
        const char *room, *next, *title, *text;
        int level;
    };
    const row rows[] = {
        {"Menu_Pro", "Menu_Master", "NIVEL MAESTRO", "Increible Jugador! Ahora eres Maestro", 2},
        {"Menu_Master", "Menu_Desquiciado", "DESQUICIADO", "ALV Jugador! Ya parale jaja", 3},
        {"Menu_Desquiciado", "Menu_Dioses", "DIOS", "Fin del juego Jugador :v", 4},
    };
    for (const row& r : rows) {
        enter(r.room, r.level, 2e17);
        h->frame();
        EXPECT_EQ(g().saldo, 10000) << r.room;
        EXPECT_EQ(g().tipo_menu, r.level) << r.room;
        // With the check's own frame before them, these 30 frames end exactly on the
        // congratulation. The move must then take exactly 30 more, which is why frames_to gets 30
        // as its limit and as its expected result.
        h->run(30);
        ASSERT_NE(notice(), nullptr) << r.room;
        EXPECT_EQ(notice()->titulo, r.title);
        EXPECT_EQ(notice()->subtitulo, r.text);
        EXPECT_EQ(saved_level(), r.level + 1);
        EXPECT_EQ(saved("save1", "saldo " + std::to_string(r.level), -1), 10000);
        EXPECT_EQ(frames_to(r.next, 30), 30) << r.room;
    }
    // Level 5 is the last: Menu_Dioses checks nothing.
    enter("Menu_Dioses", 5, 2e17);
    // Long enough for several checks at the 60-frame pace of the other menus. The balance must
    // stay untouched, and an alarm at -1 is not running.
    h->run(200);
    EXPECT_EQ(g().saldo, 2e17);
    EXPECT_EQ(g().player_dif, 5);
    EXPECT_FALSE(ranking_open());
    EXPECT_EQ(controller()->alarm[1], -1);
}

TEST_F(levels, exactly_1e17_raises_nothing_and_the_next_double_does) {
    struct row {
        double saldo;
        bool rises;
    };
    // The second literal cannot be held exactly and rounds to 1e17, so it must behave like the
    // first row. The threshold is strict: only a value greater than 1e17 rises.
    const row rows[] = {{1e17, false}, {99999999999999999.0, false}, {above_1e17, true}, {1e300, true}, {9e16, false}};
    for (const row& r : rows) {
        enter("Menu", 1, r.saldo);
        // The checks fall on frames 1, 61 and 121. A rising row has its balance reset on the first
        // and changes room on frame 61, and 10,000 is too little to rise again.
        h->run(130);  // three checks
        EXPECT_EQ(g().saldo == 10000, r.rises) << r.saldo;
        EXPECT_EQ(g().player_dif == 2, r.rises) << r.saldo;
        EXPECT_EQ(h->room(), r.rises ? "Menu_Pro" : "Menu") << r.saldo;
    }
}

TEST_F(levels, a_player_above_the_menu_level_climbs_one_menu_a_frame) {
    struct row {
        int level;
        const char* home;
        int frames;
    };
    // Level 1 takes one frame only because frames_to counts the frame it runs before looking. For
    // the others it is one menu a frame: level 4 passes Menu_Pro and Menu_Master and arrives on
    // the third.
    const row rows[] = {{1, "Menu", 1}, {2, "Menu_Pro", 1}, {3, "Menu_Master", 2}, {4, "Menu_Desquiciado", 3},
                        {5, "Menu_Dioses", 4}};
    for (const row& r : rows) {
        enter("Menu", r.level);
        std::set<std::string> passed;
        EXPECT_EQ(frames_to(r.home, 10, &passed), r.frames) << r.level;
        EXPECT_EQ(passed.count("rm_Loading"), 0u);
        // Enough frames for further checks at home; 5,000 is far below the threshold, so neither
        // the balance nor the level may move.
        h->run(130);
        EXPECT_EQ(h->room(), r.home) << r.level;  // and stays there
        EXPECT_EQ(g().saldo, 5000);
        EXPECT_EQ(g().player_dif, r.level);
    }
}

TEST_F(levels, back_from_a_table_the_player_climbs_again_to_their_menu) {
    // One level a single step from the main menu and one three steps away, since a table leads
    // back to "Menu" whatever the player's level.
    for (int level : {2, 4}) {
        const std::string home = level == 2 ? "Menu_Pro" : "Menu_Desquiciado";
        enter("Pinball_Monkey", level);
        h->run(5);
        engine::instance* back = h->first<deco_08>();
        ASSERT_NE(back, nullptr);
        tap_on(*back);
        ASSERT_TRUE(reach("Menu"));
        EXPECT_GT(frames_to(home, 10), 0) << level;
        EXPECT_EQ(g().player_dif, level);
    }
}

TEST_F(levels, the_check_waits_while_the_ranking_is_open) {
    enter("Menu", 1, above_1e17);
    g().tipo_menu = 1;
    // Opened before any frame of the room has run, so even the first check finds the ranking in
    // its way.
    open_ranking(game());
    h->run(200);
    EXPECT_EQ(g().saldo, above_1e17);
    EXPECT_EQ(g().player_dif, 1);
    EXPECT_EQ(notice(), nullptr);
    close_all();
    // Checks come 60 frames apart, so a window of 61 is sure to contain one once the ranking is
    // gone. It opens the ranking again itself, and that one does not hold up the move 60 frames
    // later.
    EXPECT_TRUE(h->run_until([&] { return g().saldo == 10000; }, 61));
    EXPECT_TRUE(ranking_open());
    EXPECT_EQ(frames_to("Menu_Pro", 61), 60);
}

TEST_F(levels, a_notice_already_open_takes_no_congratulation_but_the_level_rises) {
    enter("Menu", 1, above_1e17);
    h->frame();
    // Opened between the check and the congratulation due 30 frames after it. The dialog must keep
    // its own title, while the level, its save and the room change keep to their usual times.
    open_modal_reward("AVISO", "otro", "");
    h->run(30);
    ASSERT_EQ(h->count<obj_modal_reward>(), 1);
    EXPECT_EQ(notice()->titulo, "AVISO");
    EXPECT_EQ(g().player_dif, 2);
    EXPECT_EQ(saved_level(), 2);
    EXPECT_EQ(frames_to("Menu_Pro", 30), 30);
}

TEST_F(levels, review_gift_comes_60_frames_after_the_tap_whatever_the_answer) {
    enum answer_t { no, none, si };
    // With "none" the question is left unanswered, so the gift has to come from the alarm alone
    // and not from a button.
    for (answer_t a : {no, none, si}) {
        enter("Menu", 1);
        const double saldo = g().saldo;
        tap_on(*controller());
        obj_modal_confirm* q = h->first<obj_modal_confirm>();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->mensaje, "Quieres 10,000,000 Monedas por solo escribir una resena?");
        EXPECT_EQ(q->callback_kind, "url_open");
        EXPECT_EQ(q->url_target, game().settings.review_url);
        // A second tap while the question is open does nothing.
        h->run(10);
        tap_on(*controller());
        EXPECT_EQ(h->count<obj_modal_confirm>(), 1);
        // The alarm starts at 60 on the first tap. Ten frames plus the two of the second tap leave
        // 48; a second tap that restarted it would show a higher number.
        EXPECT_EQ(controller()->alarm[0], 60 - 12);
        modal_layout L;
        // Waiting out the lock uses 26 of the 48 frames left, so the answer still lands before the
        // gift.
        if (a == no) answer(L.confirm_no());
        if (a == si) answer(L.confirm_si());
        // Only "SI" opens the page, yet all three passes go on to receive the same 10,000,000.
        EXPECT_EQ(game().opened_urls.size(), a == si ? 1u : 0u);
        EXPECT_TRUE(h->run_until([&] { return g().regalo_star == 1; }, 60));
        EXPECT_EQ(controller()->alarm[0], -1);
        EXPECT_EQ(g().saldo, saldo + 10000000);
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(notice()->titulo, "GRACIAS");
        EXPECT_EQ(notice()->subtitulo, "Gracias por tus estrellas =)");
        EXPECT_EQ(saved("save1", "regalo_star", -1), 1);
        EXPECT_EQ(saved("save1", "saldo 1", -1), saldo + 10000000);
        // After the gift the button opens the review page directly.
        close_all();
        h->run(2);
        tap_on(*controller());
        EXPECT_EQ(h->count<obj_modal_confirm>(), 0);
        ASSERT_FALSE(game().opened_urls.empty());
        // After "SI" the list already holds the address from the answer, so the last entry is
        // compared and not the size.
        EXPECT_EQ(game().opened_urls.back(), game().settings.review_url);
        EXPECT_EQ(g().saldo, saldo + 10000000);
    }
}

TEST_F(levels, review_button_is_inert_under_the_guard_and_the_ranking) {
    // With the gift already taken, a tap that got through would open the page at once, so an empty
    // list shows that it was blocked. The notice and the ranking are tried one after the other,
    // each alone.
    enter("Menu", 1, 5000, 1);
    open_modal_reward("AVISO", "", "");
    tap_on(*controller());
    close_all();
    g().tipo_menu = 1;
    open_ranking(game());
    tap_on(*controller());
    EXPECT_TRUE(game().opened_urls.empty());
    EXPECT_EQ(controller()->alarm[0], -1);
}

TEST_F(levels, the_chart_opens_on_its_tab_and_cannot_close_in_its_first_40_frames) {
    enter("Menu", 1);
    niveles& chart = game().create<niveles>(1205, 50, niveles::chart_depth);
    open_ranking(game());
    // A release before the tab was used closes nothing.
    h->tap(600, 100);
    ASSERT_TRUE(game().exists<niveles>());
    EXPECT_FALSE(chart.opened());
    h->tap(1100, 100);  // the tab hangs from the top right corner
    ASSERT_TRUE(chart.opened());
    // Taken after the tap has finished, so its release frame counts as zero. A tap lasts two
    // frames: 19 of them reach 38, and the press and release below make 39 and 40.
    const auto opened_at = h->frame_number();
    // Taps in the ranking's top band: only the chart may react to them.
    while (h->frame_number() - opened_at < 38) {
        h->tap(600, 100);
        ASSERT_TRUE(game().exists<niveles>()) << h->frame_number() - opened_at;
    }
    h->press(600, 100);
    h->release(600, 100);  // the 40th frame since the opening
    EXPECT_EQ(h->frame_number() - opened_at, 40);
    EXPECT_FALSE(game().exists<niveles>());
    // The closing tap lies in the ranking's top band, so it takes away the chart alone.
    EXPECT_TRUE(ranking_open());
}

TEST_F(levels, closing_the_ranking_takes_the_chart_with_it) {
    enter("Menu", 1);
    // The chart's tab is never used here: it must go with the ranking even when it was not opened.
    game().create<niveles>(1205, 50, niveles::chart_depth);
    open_ranking(game());
    h->tap(600, 1500);  // a tap below the top band closes the ranking
    EXPECT_FALSE(ranking_open());
    EXPECT_FALSE(game().exists<niveles>());
}

TEST_F(levels, level_menus_hold_the_main_menu_furniture) {
    for (const char* room : {"Menu", "Menu_Pro", "Menu_Master", "Menu_Desquiciado", "Menu_Dioses"}) {
        // No frame is run after entering, because a level-5 player would climb out of the middle
        // menus on the first one. What is examined is each room as it was made.
        enter(room, room == std::string("Menu") ? 1 : 5);
        for (const char* obj : {"PUNTAJE_MENU", "Botones_2_alv", "usuario", "deco_04", "deco_06", "cambianombre",
                                "deco_02", "deco_03", "deco_05", "deco_07", "mute_menu", "objfps", "obj_daily_bonus",
                                "palanca", "insignia_nivel"})
            EXPECT_TRUE(game().exists_named(obj)) << room << " " << obj;
        EXPECT_EQ(h->count<selector_de_maquinta>(), 15) << room;
        // The loop above would not notice a duplicate, so the controller and the daily bonus are
        // counted as well.
        EXPECT_EQ(game().count_named("deco_06"), 1) << room;
        EXPECT_EQ(game().count_named("obj_daily_bonus"), 1) << room;
    }
}

}  // namespace
}  // namespace front_test

// Applying what the player confirmed in the input dialog: names, the percentage bet, the coin
// value and bonus codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/modal_input_apply.h"
#include "core/money_displays.h"
#include "core/round_clears.h"
#include "fixture.h"

namespace dialogs_test {
namespace {

// These tests call scr_modal_input_apply directly with a target name, the typed text and the id of
// the instance that opened the dialog, so no input dialog has to be on screen. Results are read
// back from the globals in gm->g, from the notice, from the save files in dir and from the
// requests recorded by web.
class Apply : public game_fixture {
protected:
    // The bet counter that opened the dialog.
    std::int64_t counter() {
        // Each call creates one more counter, so a loop over rows leaves several standing. The id
        // is returned rather than the instance because a number stays usable after the instance is
        // destroyed.
        auto& p = gm->create<puntajes>(900, 2400);
        p.idd = 2;
        return p.id;
    }
    // Binary mode keeps line ends as they are, so comparing two files compares their bytes. A file
    // that cannot be opened reads as an empty string.
    std::string file_text(const char* name) {
        std::ifstream f(dir / name, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    obj_modal_reward* notice() { return gm->first<obj_modal_reward>(); }
};

// ------------------------------------------------------------ numbers

TEST(ParseWhole, Forms) {
    struct row { const char* text; bool ok; double v; };
    // Outer spaces and leading zeros are accepted. "5e1" and "0x10" are refused although a general
    // number parser could read them as 50 and 16, both inside the range.
    const row rows[] = {
        {"50", true, 50},   {"007", true, 7},  {" 12 ", true, 12}, {"100", true, 100}, {"1", true, 1},
        {"0", false, 0},    {"101", false, 0}, {"2.5", false, 0},  {"abc", false, 0},  {"", false, 0},
        {"5e1", false, 0},  {"0x10", false, 0}, {"inf", false, 0}, {"nan", false, 0},  {"-5", false, 0},
        {"1 2", false, 0},
    };
    for (const row& r : rows) {
        double v = 0;
        EXPECT_EQ(parse_whole_in_range(r.text, 1, 100, v), r.ok) << "'" << r.text << "'";
        // The output is compared only for accepted texts, so what a refused text leaves in v is
        // not fixed here.
        if (r.ok) {
            EXPECT_DOUBLE_EQ(v, r.v) << r.text;
        }
    }
}

TEST_F(Apply, PercentageBetFromAFreshTable) {
    struct row { double saldo; const char* pct; double bet, saldo_after; };
    const row rows[] = {
        {1000, "50", 500, 500},
        {5e12, "100", 1e12, 4e12},  // capped at 1e12
        {15, "33", 4.95, 10.05},    // not rounded
        {1000, "007", 70, 930},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.pct);
        gm->g.saldo = r.saldo;
        // A bet already on the table counts towards the sum the percentage is taken from, so the
        // 500 staked by the first row would distort the next one.
        gm->g.apuesta = gm->g.lastapuesta = gm->g.inekite = gm->g.bolas = 0;
        scr_modal_input_apply("global.valor_apuesta", r.pct, counter());
        // The tolerance is for values such as 4.95 that have no exact binary form. Near 1e12
        // neighbouring doubles lie much further apart than 1e-9, so there it amounts to equality.
        EXPECT_NEAR(gm->g.apuesta, r.bet, 1e-9);
        EXPECT_NEAR(gm->g.lastapuesta, r.bet, 1e-9);
        EXPECT_NEAR(gm->g.saldo, r.saldo_after, 1e-9);
        EXPECT_DOUBLE_EQ(gm->g.inekite, 1);
        EXPECT_EQ(notice(), nullptr);
    }
}

TEST_F(Apply, InvalidPercentagesShowTheNoticeAndChangeNothing) {
    for (const char* text : {"0", "101", "2.5", "abc"}) {
        SCOPED_TRACE(text);
        gm->g.saldo = 1000;
        gm->g.apuesta = 0;
        // None of the texts could produce 9, so finding it afterwards shows that the value was not
        // written.
        gm->g.valor = 9;
        scr_modal_input_apply("global.valor_apuesta", text, counter());
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(notice()->titulo, "VALOR INVALIDO");
        EXPECT_EQ(notice()->subtitulo, "Coloca un valor entre 1 y 100");
        EXPECT_EQ(notice()->reward_type, "");
        EXPECT_DOUBLE_EQ(gm->g.saldo, 1000);
        EXPECT_DOUBLE_EQ(gm->g.apuesta, 0);
        EXPECT_DOUBLE_EQ(gm->g.valor, 9);
        // A notice already on screen: no second one.
        scr_modal_input_apply("global.valor_apuesta", text, counter());
        EXPECT_EQ(count<obj_modal_reward>(), 1);
        // Without this the next text would find the old notice and pass the check for a notice
        // without having raised one.
        notice()->destroy();
    }
}

TEST_F(Apply, PercentageWithoutItsCounterSetsOnlyTheValue) {
    gm->g.saldo = 1000;
    std::int64_t gone = counter();
    gm->find(gone)->destroy();
    scr_modal_input_apply("global.valor_apuesta", "40", gone);
    // The value is stored even though no bet can follow, which is why only the bet and the balance
    // stay as they were.
    EXPECT_DOUBLE_EQ(gm->g.valor, 40);
    EXPECT_DOUBLE_EQ(gm->g.apuesta, 0);
    EXPECT_DOUBLE_EQ(gm->g.saldo, 1000);
}

// The fault this mends: the percentage used to overwrite the bet, so a bet-button step taken
// while its dialog was open, or a finished round cleared by the next bet-button press, lost coins.
TEST_F(Apply, PercentageBetKeepsBalancePlusBet) {
    // A bet-button step taken while the dialog is open: 1000 -> bet 10, balance 990.
    gm->g.saldo = 990;
    gm->g.apuesta = gm->g.lastapuesta = 10;
    gm->g.inekite = 1;
    // Balance plus bet is the quantity to keep. Here it is 990 + 10 = 1000, and 50 percent of that
    // whole gives a bet of 500 with 500 left; half of the balance alone would be 495.
    const double before = gm->g.saldo + gm->g.apuesta;
    scr_modal_input_apply("global.valor_apuesta", "50", counter());
    EXPECT_DOUBLE_EQ(gm->g.saldo + gm->g.apuesta, before);
    EXPECT_DOUBLE_EQ(gm->g.apuesta, 500);
    EXPECT_DOUBLE_EQ(gm->g.saldo, 500);
}

TEST_F(Apply, PercentageBetClearsAFinishedRoundFirst) {
    // A round ended without a win: its bet is spent, its balls and counters still stand.
    gm->g.saldo = 1000;
    gm->g.apuesta = 100;
    gm->g.bolas = 5;
    gm->g.inekite = 1;
    gm->g.fruta[3] = 2;
    gm->g.Mini[1] = 1;
    gm->g.premios_pac = 4;
    // The hole is created by name and its state is reached as a field, so the clearing has to
    // reach instances as well as the globals above.
    auto* hole = create_named("hueco");
    hole->set_field("estado", 1);
    scr_modal_input_apply("global.valor_apuesta", "50", counter());
    EXPECT_DOUBLE_EQ(gm->g.bolas, 0);
    EXPECT_DOUBLE_EQ(gm->g.fruta[3], 0);
    EXPECT_DOUBLE_EQ(gm->g.Mini[1], 0);
    EXPECT_DOUBLE_EQ(gm->g.premios_pac, 0);
    EXPECT_DOUBLE_EQ(*hole->get_field("estado"), 0);
    // The spent bet of 100 is not handed back. If it were, the sum would be 1100 and the new bet
    // 550.
    EXPECT_DOUBLE_EQ(gm->g.apuesta, 500);
    EXPECT_DOUBLE_EQ(gm->g.saldo, 500);
    // The bet button's next press clears nothing more: the stake stands.
    const double total = gm->g.saldo + gm->g.apuesta;
    clear_finished_round_for_bet();
    EXPECT_DOUBLE_EQ(gm->g.apuesta, 500);
    EXPECT_DOUBLE_EQ(gm->g.saldo + gm->g.apuesta, total);
    EXPECT_DOUBLE_EQ(gm->g.inekite, 1);
}

TEST_F(Apply, PercentageBetRefusedWhileAWinWaits) {
    gm->g.saldo = 1000;
    // An uncollected win blocks the stake but not the value: valor still becomes 50.
    gm->g.ganado = 300;
    scr_modal_input_apply("global.valor_apuesta", "50", counter());
    EXPECT_DOUBLE_EQ(gm->g.valor, 50);
    EXPECT_DOUBLE_EQ(gm->g.apuesta, 0);
    EXPECT_DOUBLE_EQ(gm->g.saldo, 1000);
}

TEST_F(Apply, PercentageBetNeverStakesADebt) {
    // A bet step larger than the balance left it below zero.
    gm->g.saldo = -5;
    gm->g.apuesta = 5;
    gm->g.inekite = 1;
    scr_modal_input_apply("global.valor_apuesta", "50", counter());
    // The sum is -5 + 5 = 0, so there is nothing to take a percentage of. The test fixes the total
    // and the sign of the bet, not how they are split.
    EXPECT_DOUBLE_EQ(gm->g.saldo + gm->g.apuesta, 0);
    EXPECT_GE(gm->g.apuesta, 0);
}

// ------------------------------------------------------------ coin value

TEST_F(Apply, CoinValueAcceptedAndSaved) {
    // One million is the upper limit itself, and 1000001 in the next test is the first whole
    // number refused. The opener id is 0 because this target needs no counter.
    scr_modal_input_apply("global.moned", "1000000", 0);
    EXPECT_DOUBLE_EQ(gm->g.moned, 1000000);
    EXPECT_DOUBLE_EQ(gm->g.valor, 1000000);
    EXPECT_DOUBLE_EQ(saved_real("save1", "moned", -1), 1000000);
    EXPECT_DOUBLE_EQ(saved_real("save1", "valor", -1), 1000000);
    // The backup has to match the save after both values are written, so a copy taken between the
    // two writes would fail here.
    EXPECT_EQ(file_text("savedata.bak"), file_text("savedata.ini"));
}

TEST_F(Apply, CoinValueRefused) {
    for (const char* text : {"0", "1000001", "1.5", "x"}) {
        SCOPED_TRACE(text);
        gm->g.moned = gm->g.valor = 3;
        scr_modal_input_apply("global.moned", text, 0);
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(notice()->titulo, "VALOR INVALIDO");
        EXPECT_EQ(notice()->subtitulo, "Coloca un valor entre 1 y 1,000,000");
        EXPECT_DOUBLE_EQ(gm->g.moned, 3);
        EXPECT_DOUBLE_EQ(gm->g.valor, 3);
        // The last argument is what comes back when the key is absent, so -1 means that the
        // refused text never reached the file.
        EXPECT_DOUBLE_EQ(saved_real("save1", "moned", -1), -1);
        notice()->destroy();
    }
}

// ------------------------------------------------------------ names

TEST_F(Apply, NameWithALineBreakIsStoredWithoutIt) {
    // The text is Ana, a line feed, Mar, a carriage return, ia and a tab. The control characters
    // are dropped, not turned into spaces.
    scr_modal_input_apply("global.name", "Ana\nMar\ria\t", 0);
    EXPECT_EQ(gm->g.name.value_or("<none>"), "AnaMaria");
    EXPECT_EQ(saved_text("Usuario", "Name"), "AnaMaria");
    EXPECT_EQ(file_text("savedata.bak"), file_text("savedata.ini"));
    EXPECT_EQ(file_text("savedata.ini").find("Mar\r"), std::string::npos);
}

TEST_F(Apply, LongNamesAreCutTo16Characters) {
    scr_modal_input_apply("global.name", "ABCDEFGHIJKLMNOPQRST", 0);
    EXPECT_EQ(gm->g.name.value_or("<none>"), "ABCDEFGHIJKLMNOP");
    // Characters, not bytes: twenty "ñ" keep sixteen.
    std::string enes;
    // Each "ñ" takes two bytes in UTF-8, so sixteen of them fill 32 bytes. A cut at 16 bytes would
    // keep only eight.
    for (int i = 0; i < 20; ++i) enes += "\xC3\xB1";
    scr_modal_input_apply("global.name", enes, 0);
    EXPECT_EQ(engine::utf8_length(*gm->g.name), 16u);
    EXPECT_EQ(gm->g.name->size(), 32u);
    EXPECT_EQ(saved_text("Usuario", "Name"), *gm->g.name);
}

TEST_F(Apply, FirstRunNameAsksForAnIdWhenNoneIsSaved) {
    // A usuario instance that is waiting for a name is what makes this a first run. Applying the
    // name ends the wait, moves paso to 1 and leaves the id of the new request in getid.
    auto* u = create_named("usuario");
    u->set_field("_esperando_nombre", 1);
    u->set_field("paso", 0);
    const std::size_t before = web->requests.size();
    scr_modal_input_apply("global.name", "Pepe", 0);
    EXPECT_DOUBLE_EQ(*u->get_field("_esperando_nombre"), 0);
    EXPECT_DOUBLE_EQ(*u->get_field("paso"), 1);
    ASSERT_EQ(web->requests.size(), before + 1);
    EXPECT_EQ(web->requests.back().url, "http://127.0.0.1:9/pinballs/ID.ini");
    EXPECT_DOUBLE_EQ(*u->get_field("getid"), static_cast<double>(web->requests.back().id));
}

TEST_F(Apply, FirstRunNameWithAKnownIdSendsNothing) {
    // The saved ID must be in the file before the name is applied, since it is what makes the
    // request needless. It is then taken over as the current user, and paso stays at 0.
    gm->ini.open("savedata.ini");
    gm->ini.write_string("Usuario", "ID", "41");
    gm->ini.close();
    auto* u = create_named("usuario");
    u->set_field("_esperando_nombre", 1);
    u->set_field("paso", 0);
    const std::size_t before = web->requests.size();
    scr_modal_input_apply("global.name", "Pepe", 0);
    EXPECT_EQ(gm->g.user, "41");
    EXPECT_EQ(web->requests.size(), before);
    EXPECT_DOUBLE_EQ(*u->get_field("paso"), 0);
}

TEST_F(Apply, RenameChangesOnlyTheNameAndItsFiles) {
    auto* u = create_named("usuario");
    gm->g.user = "7";
    // Even with a usuario instance present, a cleared wait flag makes this a plain rename: no
    // request, no step forward and the same user.
    u->set_field("_esperando_nombre", 0);  // not waiting for a name
    u->set_field("paso", 0);
    const std::size_t before = web->requests.size();
    scr_modal_input_apply("global.name", "Nuevo", 0);
    EXPECT_EQ(gm->g.name.value_or("<none>"), "Nuevo");
    EXPECT_EQ(gm->g.user, "7");
    EXPECT_EQ(web->requests.size(), before);
    EXPECT_DOUBLE_EQ(*u->get_field("paso"), 0);
    EXPECT_EQ(file_text("savedata.bak"), file_text("savedata.ini"));
}

// ------------------------------------------------------------ bonus codes

TEST_F(Apply, BonusCodeIsOnePercentEncodedPathSegment) {
    auto* button = create_named("deco_04");
    const std::size_t before = web->requests.size();
    // The line break is dropped, the space becomes %20, the slashes %2F and the question mark %3F,
    // while dots stay. With its slashes encoded, the typed ".." cannot lead to another folder and
    // the question mark cannot start a query.
    scr_modal_input_apply("codigo_promo", "a b/../c?\n", button->id);
    ASSERT_EQ(web->requests.size(), before + 1);
    EXPECT_EQ(web->requests.back().url, "http://127.0.0.1:9/pinballs/a%20b%2F..%2Fc%3F.ini");
    EXPECT_DOUBLE_EQ(*button->get_field("codigo"), static_cast<double>(web->requests.back().id));
}

TEST_F(Apply, BonusCodeWithoutItsButtonSendsNothing) {
    auto* button = create_named("deco_04");
    // The id is read before the instance is destroyed, because the pointer must not be used
    // afterwards.
    std::int64_t id = button->id;
    button->destroy();
    const std::size_t before = web->requests.size();
    scr_modal_input_apply("codigo_promo", "ABC", id);
    EXPECT_EQ(web->requests.size(), before);
}

TEST_F(Apply, UnknownTargetDoesNothing) {
    gm->g.saldo = 10;
    // A standing counter is passed so that the unknown target name is the only reason for nothing
    // to happen.
    scr_modal_input_apply("global.otra", "5", counter());
    EXPECT_DOUBLE_EQ(gm->g.saldo, 10);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir / "savedata.ini"));
}

}  // namespace
}  // namespace dialogs_test

// Bonus codes: the button's list download and dialog, the code request in the server's log, the
// judgement of a typed code, and a code list that tries to do harm.
#include <filesystem>
#include <set>

#include "core/modal_input_apply.h"
#include "core/modals.h"
#include "engine/ini.h"
#include "frontend/online/bonus_codes.h"
#include "frontend/online/ranking.h"
#include "online_fixture.h"

namespace online_test {
namespace {

using pinball_server::behaviour;
using pinball_server::fault;

std::string saved(test::harness& h, const std::string& section, const std::string& key) {
    return engine::ini_document::parse(h.file("savedata.ini").value_or("")).raw(section, key).value_or("<none>");
}

// The judgement on its own: a game on the fake transport, a list in Bonos.ini.
class Judge : public ::testing::Test {
protected:
    std::unique_ptr<test::harness> h;
    // Replaces any earlier harness, so one test can boot twice, as on two different days. The user
    // and the balance are set after start(), so nothing start-up loads can replace them; every
    // expected balance below counts from these 1000 coins.
    void boot(int day = 10, const std::string& user = "41") {  // 2026-03-10 a Tuesday, 13 a Friday
        test::harness_options o;
        o.day = day;
        h = std::make_unique<test::harness>(o);
        h->write_file("Bonos.ini", pinball_server::seed_bonos_ini());
        h->start();
        h->g().user = user;
        h->g().saldo = 1000;
    }
    std::string judge(const std::string& code, bool connected = true) {
        return scr_bonus_code_judge(h->game(), code, connected);
    }
};

// All steps run in one game and the balance carries over, so adding, moving or removing a row
// changes `saldo_after` in each row that follows.
TEST_F(Judge, Table) {
    // A null message means the exact text is left open: the step then only requires that the
    // answer is not the "already used" one.
    struct step { const char* code; bool connected; const char* message; double saldo_after; };
    // The coins are checked apart from the text. BORRAVIDA sets the balance to 1000 instead of
    // adding to it, and can be repeated. 7 MONO adds 5 each time (1000, 1005, 1010) but is refused
    // without a connection. DUNEL adds 25,000 (1010 to 26010), VENENO 100,000, BIENVENIDA 50,000
    // and SOLO41 250,000, which ends at 426010.
    const step steps[] = {
        {"QUIMBA", true, "Felicidades, haz ganado $10,000,000", 10001000},
        {"QUIMBA", true, "Código ya usado", 10001000},
        {"quimba", true, "Código incorrecto", 10001000},
        {"BORRAVIDA", true, "Todo inicio tiene un Final, Ganaste $1,000", 1000},
        {"BORRAVIDA", true, "Todo inicio tiene un Final, Ganaste $1,000", 1000},
        {"7 MONO", true, nullptr, 1005},
        {"7 MONO", true, nullptr, 1010},
        {"7 MONO", false, "Código ya usado", 1010},
        {"DUNEL", true, "Felicidades, haz ganado $10,000,000", 26010},
        {"VENENO", true, "Grandes premios , Grandes recompensas!,Obtienes $10,000,000", 126010},
        {"BIENVENIDA", true, "Bienvenido al casino! Ganaste $50,000", 176010},
        {"BIENVENIDA", true, "Código ya usado", 176010},
        {"SOLO41", true, "Un premio solo para ti: $250,000", 426010},
        {"NOEXISTE", true, "Código incorrecto", 426010},
        {"JUEVESCONBRILLO", true, nullptr, 426010},  // a Tuesday
    };
    // The defaults matter here: SOLO41 pays only because the user is "41", and the last row gives
    // nothing because day 10 is a Tuesday.
    boot();
    for (const step& s : steps) {
        const std::string m = judge(s.code, s.connected);
        if (s.message) {
            EXPECT_EQ(m, s.message) << s.code;
        } else {
            EXPECT_NE(m, "Código ya usado") << s.code;
        }
        // The live balance and the saved one must agree after every step, refused codes included.
        EXPECT_EQ(h->g().saldo, s.saldo_after) << s.code;
        EXPECT_EQ(saved(*h, "save1", "saldo 1"), engine::exact_num_text(s.saldo_after)) << s.code;
    }
    // Some codes are marked as used under a number, others under their own text. Unknown codes and
    // the wrong-case "quimba" leave no key at all, so mistyped codes do not fill the save.
    EXPECT_EQ(saved(*h, "codigos", "0"), "1");
    EXPECT_EQ(saved(*h, "codigos", "BIENVENIDA"), "1");
    EXPECT_EQ(saved(*h, "codigos", "NOEXISTE"), "<none>");
    EXPECT_EQ(saved(*h, "codigos", "quimba"), "<none>");
    EXPECT_EQ(saved(*h, "codigos", "3"), "0");  // start-up's Tuesday clear; nothing granted
}

TEST_F(Judge, TheFridayCodeOnFridayOnly) {
    boot(13);
    const std::string m = judge("JUEVESCONBRILLO");
    // The prize is not a fixed sum, so it is worked out from the balance and checked against its
    // range; the second try must then leave exactly that amount.
    const double won = h->g().saldo - 1000;
    EXPECT_GE(won, 100000);
    EXPECT_LE(won, 1000000);
    EXPECT_NE(m.find('$'), std::string::npos) << m;
    EXPECT_EQ(judge("JUEVESCONBRILLO"), "Código ya usado");
    EXPECT_EQ(h->g().saldo, 1000 + won);
    // Another day: the joke, and no coins.
    boot(12);
    const std::string other = judge("JUEVESCONBRILLO");
    EXPECT_NE(other, "Código ya usado");
    EXPECT_EQ(h->g().saldo, 1000);
}

TEST_F(Judge, ListCodesByCheckidAndId) {
    boot(10, "42");
    EXPECT_EQ(judge("SOLO41"), "Este codigo es exclusivo para otro usuario");
    EXPECT_EQ(h->g().saldo, 1000);
    EXPECT_EQ(saved(*h, "codigos", "SOLO41"), "1");  // marked, as a matched code is
    // The used mark is looked at before the owner: the same wrong player now gets the "already
    // used" answer instead of the "exclusive" one.
    EXPECT_EQ(judge("SOLO41"), "Código ya usado");
    // A player without an id owns no exclusive code, not even one whose id is empty.
    boot(10, "");
    // The entry's id and the player's id are both empty here, so a bare comparison would match
    // them and pay the 99 coins.
    h->write_file("Bonos.ini", "[Bonos]\r\nCantidad=1\r\n1=\"VACIO\"\r\n1checkid=1\r\n1id=\"\"\r\n1premio=99\r\n");
    EXPECT_EQ(judge("VACIO"), "Este codigo es exclusivo para otro usuario");
    EXPECT_EQ(h->g().saldo, 1000);
}

// Entries 1 and 3 share a code, so both prizes are added, 1000 + 10 + 20 = 1030, and the later
// message is the one returned. Entry 2 has another code, and its million must stay out of the sum.
TEST_F(Judge, EveryMatchingEntryIsApplied) {
    boot();
    h->write_file("Bonos.ini",
                  "[Bonos]\r\nCantidad=3\r\n1=\"DOBLE\"\r\n1checkid=0\r\n1premio=10\r\n1mensaje=\"uno\"\r\n"
                  "2=\"OTRO\"\r\n2premio=1000000\r\n3=\"DOBLE\"\r\n3checkid=0\r\n3premio=20\r\n3mensaje=\"dos\"\r\n");
    EXPECT_EQ(judge("DOBLE"), "dos");
    EXPECT_EQ(h->g().saldo, 1030);
}

// A code becomes a key of [codigos] only in the INI layer's encoding: it can add no line.
TEST_F(Judge, AHostileCodeStaysOneKey) {
    boot();
    // Written raw, this text would end its own line, open a second [save1] section and set the
    // saved balance to 1e300.
    const std::string code = "x=1\n[save1]\nsaldo 1=1e300";
    // This entry's code holds an "=", the character that parts key from value in an INI line. It
    // has neither checkid nor mensaje and still pays its one coin, hence the 1001 below.
    h->write_file("Bonos.ini", "[Bonos]\r\nCantidad=1\r\n1=\"" + std::string("x=1") + "\"\r\n1premio=1\r\n");
    EXPECT_EQ(judge(code), "Código incorrecto");
    EXPECT_EQ(judge("x=1"), "");  // the entry has no message
    const auto d = engine::ini_document::parse(h->file("savedata.ini").value_or(""));
    EXPECT_EQ(d.read_real("codigos", "x=1", 0), 1);
    EXPECT_EQ(d.read_real("save1", "saldo 1", 0), 1001);
    // A set drops repeats, so equal sizes mean that no section name is listed twice.
    const auto sections = d.sections();
    EXPECT_EQ(sections.size(), std::set<std::string>(sections.begin(), sections.end()).size());
    EXPECT_EQ(d.keys("codigos").size(), 2u);  // "x=1" and the hostile text, each one key
}

TEST_F(Judge, AHostileListIsRefusedWithoutAHang) {
    struct row { const char* name; std::string ini; };
    const std::string entry = "1=\"MAL\"\r\n1checkid=0\r\n1mensaje=\"premio\"\r\n";
    // The code and the message are good in every row that is an INI, so only the one bad number
    // can cause the refusal. 1e400 is beyond the range of a double, while 2e15 and 1001 are
    // ordinary numbers past the limits of 1e15 and 1000 that BoundsThatStillHold accepts. A bad
    // Cantidad refuses even entry 1, whose prize of 5 is fine.
    const row rows[] = {
        {"premio nan", "[Bonos]\r\nCantidad=1\r\n" + entry + "1premio=nan\r\n"},
        {"premio 1e400", "[Bonos]\r\nCantidad=1\r\n" + entry + "1premio=1e400\r\n"},
        {"premio -inf", "[Bonos]\r\nCantidad=1\r\n" + entry + "1premio=-inf\r\n"},
        {"premio 2e15", "[Bonos]\r\nCantidad=1\r\n" + entry + "1premio=2e15\r\n"},
        {"Cantidad 1e9", "[Bonos]\r\nCantidad=1e9\r\n" + entry + "1premio=5\r\n"},
        {"Cantidad inf", "[Bonos]\r\nCantidad=inf\r\n" + entry + "1premio=5\r\n"},
        {"Cantidad 1001", "[Bonos]\r\nCantidad=1001\r\n" + entry + "1premio=5\r\n"},
        {"Cantidad nan", "[Bonos]\r\nCantidad=nan\r\n" + entry + "1premio=5\r\n"},
        {"not an INI", "<html><body>404</body></html>"},
    };
    for (const row& r : rows) {
        // A new game for each row keeps one row's balance and marks out of the next.
        boot();
        h->write_file("Bonos.ini", r.ini);
        // The clock starts after boot, so it times the judgement alone; a loop that really walked
        // 1e9 entries would overrun the second.
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(judge("MAL"), "Código incorrecto") << r.name;
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1)) << r.name;
        EXPECT_EQ(h->g().saldo, 1000) << r.name;
        EXPECT_EQ(saved(*h, "codigos", "MAL"), "<none>") << r.name;
    }
}

// The largest accepted values: 1000 entries, of which only the first is present, and a prize of
// 1e15. The 300-letter message is cut to bonus_max_message, not refused. The sum 1000 + 1e15 is
// below 2^53, so a double holds it exactly and EXPECT_EQ is fair.
TEST_F(Judge, BoundsThatStillHold) {
    boot();
    const std::string longmsg(300, 'a');
    h->write_file("Bonos.ini", "[Bonos]\r\nCantidad=1000\r\n1=\"MAX\"\r\n1checkid=0\r\n1premio=1e15\r\n1mensaje=\"" +
                                   longmsg + "\"\r\n");
    EXPECT_EQ(judge("MAX"), std::string(bonus_max_message, 'a'));
    EXPECT_EQ(h->g().saldo, 1000 + 1e15);
}

// ---------------------------------------------------------------- the button, on the server

class Codes : public Online {
protected:
    deco_04* button() { return h->first<deco_04>(); }
    // The save has both a name and an id, so the menu sends no request of its own; the exact
    // request lists below rely on that.
    void enter() {
        make();
        h->write_file("savedata.ini", save_with("Yo", "41"));
        h->start();
        h->goto_room("Menu");
        h->g().user = "41";
    }
    void tap_button() { h->tap(button()->x, button()->y); }
    // Types `code` into the open dialog and confirms it.
    void type_and_ok(const std::string& code) {
        h->run(30);
        // Clears text left over from before, so the dialog is given `code` alone.
        h->input().keyboard_string.clear();
        h->type(code);
        const modal_layout L;
        h->tap_layer(L.input_ok().cx, L.input_ok().cy);
    }
};

TEST_F(Codes, RequestPathsAsTheServerLogsThem) {
    enter();
    ASSERT_NE(button(), nullptr);
    struct row { const char* code; const char* logged; };
    // The slash is encoded, so a code stays one path segment and "../x" cannot climb out of
    // /pinballs/. The parentheses and the star are sent as they are, and the last code, one letter
    // of two UTF-8 bytes, is encoded byte by byte.
    const row rows[] = {{"7 MONO", "GET /pinballs/7%20MONO.ini"},
                        {"a/b", "GET /pinballs/a%2Fb.ini"},
                        {"../x", "GET /pinballs/..%2Fx.ini"},
                        {"~!()*", "GET /pinballs/%7E%21()*.ini"},
                        {"\xC3\xB1", "GET /pinballs/%C3%B1.ini"}};
    for (const row& r : rows) {
        // Empties the log so that front() below is this row's request.
        server->srv->clear_requests();
        scr_modal_input_apply("codigo_promo", r.code, button()->id);
        // Waits for the reply to be dealt with as well as for the request to arrive; otherwise the
        // next row would start with this code still pending.
        ASSERT_TRUE(wait_for([&] { return !server->requests().empty() && button()->codigo == -1; })) << r.code;
        EXPECT_EQ(server->requests().front(), r.logged);
        // The reply (a 404 page here) is never stored, and the code names no local file.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(h->storage_dir()) / (std::string(r.code) + ".ini")));
        for (obj_modal_reward* n : h->each<obj_modal_reward>()) n->destroy();
    }
}

TEST_F(Codes, TapDownloadsTheListTypedCodeIsJudged) {
    enter();
    // With the local copy gone, the list compared below can only have come from the download.
    std::filesystem::remove(std::filesystem::path(h->storage_dir()) / "Bonos.ini");
    tap_button();
    auto* d = h->first<obj_modal_input>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titulo, "Inserta codigo");
    EXPECT_EQ(d->result_target, "codigo_promo");
    EXPECT_EQ(d->max_length, 30);
    EXPECT_EQ(d->source_id, button()->id);
    ASSERT_TRUE(wait_for([&] { return button()->paso == 0; }));
    EXPECT_EQ(h->file("Bonos.ini"), pinball_server::seed_bonos_ini());
    const double before = h->g().saldo;
    type_and_ok("BIENVENIDA");
    ASSERT_TRUE(wait_for([&] { return h->first<obj_modal_reward>() != nullptr; }));
    auto* n = h->first<obj_modal_reward>();
    EXPECT_EQ(n->titulo, "BONO");
    EXPECT_EQ(n->subtitulo, "Bienvenido al casino! Ganaste $50,000");
    EXPECT_EQ(h->g().saldo, before + 50000);
    // The whole log is compared, so both the order and the absence of other requests are checked.
    const std::vector<std::string> want = {"GET /pinballs/Bonos.ini", "GET /pinballs/BIENVENIDA.ini"};
    EXPECT_EQ(server->requests(), want);
}

TEST_F(Codes, WithoutAConnectionTheMonkeysGiveNothing) {
    enter();
    // Dropped replies make the judgement run as not connected, which answers 7 MONO with the
    // "already used" text though it was never paid.
    server->srv->set_get(behaviour{fault::drop, 0});
    const double before = h->g().saldo;
    tap_button();
    type_and_ok("7 MONO");
    ASSERT_TRUE(wait_for([&] { return h->first<obj_modal_reward>() != nullptr; }));
    EXPECT_EQ(h->first<obj_modal_reward>()->subtitulo, "Código ya usado");
    EXPECT_EQ(h->g().saldo, before);
    // With the server back, the same code pays its five coins.
    h->first<obj_modal_reward>()->destroy();
    server->srv->set_get(behaviour{});
    tap_button();
    type_and_ok("7 MONO");
    ASSERT_TRUE(wait_for([&] { return h->first<obj_modal_reward>() != nullptr; }));
    EXPECT_EQ(h->g().saldo, before + 5);
}

TEST_F(Codes, CancelSendsNoCodeAndATapWhileLoadingStartsNoSecondDownload) {
    // The 400 ms pause keeps the first download open through the cancel and the second tap.
    server->srv->set_get(behaviour{fault::none, 400});
    enter();
    tap_button();
    h->run(30);
    const modal_layout L;
    h->tap_layer(L.input_cancel().cx, L.input_cancel().cy);
    ASSERT_EQ(h->first<obj_modal_input>(), nullptr);
    tap_button();  // the first download is still under way
    ASSERT_NE(h->first<obj_modal_input>(), nullptr);
    ASSERT_TRUE(wait_for([&] { return button()->paso == 0; }));
    settle(10);
    // One entry proves both halves of the test: the cancelled dialog sent no code, and the second
    // tap fetched no list.
    EXPECT_EQ(server->requests(), std::vector<std::string>{"GET /pinballs/Bonos.ini"});
}

// The tap must have neither effect: no dialog opens, and `paso` stays 0 because no list download
// begins.
TEST_F(Codes, TheButtonIgnoresTapsUnderTheRanking) {
    enter();
    open_ranking(h->game());
    tap_button();
    EXPECT_EQ(h->first<obj_modal_input>(), nullptr);
    EXPECT_EQ(button()->paso, 0);
}

}  // namespace
}  // namespace online_test

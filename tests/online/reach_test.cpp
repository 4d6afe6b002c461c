// Where the game's requests go, and a game that plays on when the server is slow, gone or the
// device offline.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/modal_input_apply.h"
#include "core/modals.h"
#include "frontend/online/bonus_codes.h"
#include "frontend/online/ranking.h"
#include "frontend/online/usuario.h"
#include "online_fixture.h"
#include "tests/support/binary.h"

namespace online_test {
namespace {

using pinball_server::behaviour;
using pinball_server::fault;

// Every online road of a session, on the fake transport: each request's address starts with
// the server setting and names one of the server's paths.
TEST(Reach, EveryRequestGoesToTheServerSetting) {
    test::harness_options o;
    o.settings.server_url = "http://127.0.0.1:4321/";
    test::harness h(o);
    h.start();
    h.goto_room("Menu");                        // the id object: first-run prompt
    h.run(60);
    scr_modal_input_apply("global.name", "Pepe", 0);  // ... and the counter download
    h.run(5);
    for (obj_modal_input* d : h.each<obj_modal_input>()) d->destroy();  // the prompt, answered above
    h.tap(h.first<deco_04>()->x, h.first<deco_04>()->y);
    for (obj_modal_input* d : h.each<obj_modal_input>()) d->destroy();
    for (const char* code : {"QUIMBA", "a/b", "http://otro.example/x", "../../etc", "7 MONO"})
        scr_modal_input_apply("codigo_promo", code, h.first<deco_04>()->id);
    open_ranking(h.game());
    h.run(10);
    ASSERT_GE(h.web().requests.size(), 8u);
    for (const auto& r : h.web().requests) {
        SCOPED_TRACE(r.url);
        ASSERT_EQ(r.url.rfind("http://127.0.0.1:4321/pinballs/", 0), 0u);
        const std::string rest = r.url.substr(std::string("http://127.0.0.1:4321/pinballs/").size());
        EXPECT_EQ(rest.find('/'), std::string::npos);  // one segment under /pinballs/
    }
    std::vector<std::string> urls;
    for (const auto& r : h.web().requests) urls.push_back(r.url);
    for (const char* path : {"ID.ini", "Bonos.ini", "a%2Fb.ini", "http%3A%2F%2Fotro.example%2Fx.ini", "..%2F..%2Fetc.ini",
                             "7%20MONO.ini", "Ranking1.ini"})
        EXPECT_NE(std::find(urls.begin(), urls.end(), "http://127.0.0.1:4321/pinballs/" + std::string(path)), urls.end())
            << path;
}

class Unreachable : public Online {};

// No server at all: every online piece says so or does without, and frames keep coming.
TEST_F(Unreachable, NoServerTheGamePlaysOn) {
    const std::string url = server->url();
    server.reset();  // the port is closed now
    test::harness_options o;
    o.real_web = true;
    o.settings.server_url = url;
    h = std::make_unique<test::harness>(o);
    h->write_file("savedata.ini", save_with("Pepe"));
    h->start();
    h->goto_room("Menu");
    ASSERT_TRUE(wait_for([&] { return h->first<usuario>()->paso == 0; }));
    EXPECT_EQ(h->g().user, "");
    open_ranking(h->game());
    ASSERT_TRUE(wait_for([&] { return h->first<obj_ranking>()->paso == 0; }));
    EXPECT_EQ(h->first<obj_ranking>()->mensaje, "Error al Cargar");
    h->first<obj_ranking>()->destroy();
    const std::int64_t f0 = h->frame_number();
    h->run(120);
    EXPECT_EQ(h->frame_number(), f0 + 120);
}

// A server that takes its time never holds a frame back.
TEST_F(Unreachable, ASlowServerHoldsNoFrame) {
    server->srv->set_get(behaviour{fault::none, 3000});
    make();
    h->write_file("savedata.ini", save_with("Pepe"));
    h->start();
    h->goto_room("Menu");
    open_ranking(h->game());
    const auto t0 = std::chrono::steady_clock::now();
    h->run(60);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2500));
    EXPECT_EQ(h->first<obj_ranking>()->paso, 1);
    EXPECT_EQ(h->first<obj_ranking>()->mensaje, "Cargando...");
}

// The real binary against the real server program's log: the id exchange and nothing else,
// with the raw paths as sent (headless frames run as fast as they can: enough of them for the
// loopback replies to come back); then --offline, which plays the same session.
TEST_F(Unreachable, TheBinaryTalksToItsServerOnly) {
    test::temp_dir dir("online_bin");
    std::filesystem::create_directories(dir.path / "D");
    std::ofstream(dir.path / "D" / "savedata.ini") << save_with("Pepe");
    const int st = test::run_binary(dir.path, "--headless --data-dir D --frames 20000 --room Menu --state st.json --server " +
                                                  server->url());
    ASSERT_EQ(st, 0) << dir.read("err.txt");
    const std::vector<std::string> want = {"GET /pinballs/ID.ini", "POST /pinballs/ini_online.php"};
    EXPECT_EQ(server->requests(), want);
    EXPECT_NE(dir.read("D/savedata.ini").find("ID=\"41\""), std::string::npos)
        << dir.read("D/savedata.ini") << dir.read("err.txt");
    const auto state = nlohmann::json::parse(dir.read("st.json"), nullptr, false);
    EXPECT_EQ(state["frame"], 20000);
    EXPECT_EQ(state["room"], "Menu");
    EXPECT_EQ(state["user"], "41");

    test::temp_dir off("online_off");
    std::filesystem::create_directories(off.path / "D");
    std::ofstream(off.path / "D" / "savedata.ini") << save_with("Pepe");
    EXPECT_EQ(test::run_binary(off.path, "--headless --offline --data-dir D --frames 400 --room Menu --state st.json"), 0)
        << off.read("err.txt");
    const auto offline = nlohmann::json::parse(off.read("st.json"), nullptr, false);
    EXPECT_EQ(offline["frame"], 400);
    EXPECT_EQ(offline["room"], "Menu");
    EXPECT_EQ(offline["user"], "");
    EXPECT_EQ(server->requests().size(), want.size());  // nothing reached the running server
}

}  // namespace
}  // namespace online_test

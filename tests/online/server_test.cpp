// The game's own web server: what it serves, what it stores, what it refuses, its fault modes.
#include <httplib.h>

#include "engine/ini.h"
#include "online_fixture.h"
#include "platform/curl/curl_transport.h"

namespace online_test {
namespace {

using pinball_server::behaviour;
using pinball_server::fault;

struct Server : ::testing::Test {
    loopback lb;
    // Must stay below lb: members are initialised in declaration order, and this one reads the
    // server's port.
    httplib::Client client{"127.0.0.1", lb.srv->port()};
    void SetUp() override { ASSERT_TRUE(lb.started); }

    // Both values are pasted into the form as they are, so the caller has to percent-encode them
    // first; a raw & would start a new field.
    httplib::Result upload(const std::string& fname, const std::string& ini) {
        const std::string body = "fname=" + fname + "&INI=" + ini;
        return client.Post("/pinballs/ini_online.php", body, "application/x-www-form-urlencoded");
    }
    // One request through the game's own transport; its final event.
    engine::web_event through_curl(const std::string& path) {
        auto t = engine::make_curl_transport();
        t->start(engine::web_request{1, false, lb.url() + path, {}});
        for (int i = 0; i < 4000; ++i) {
            auto ev = t->poll();
            if (!ev.empty()) return ev.front();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Reached after 4000 polls, at least 8 seconds. Its numbers are neither negative nor 200
        // or 500, so it fails every row of the fault table.
        return engine::web_event{1, 99, 0, "", ""};
    }
};

TEST_F(Server, SeedFiles) {
    const auto id = engine::ini_document::parse(lb.file("ID.ini"));
    EXPECT_EQ(id.read_real("ID", "IDS", 0), 41);
    const auto r = engine::ini_document::parse(lb.file("Ranking1.ini"));
    // The pairs run from 0 and 1 up to 99 and 100, so the 101 scores must fall strictly; a tie
    // fails too.
    for (int i = 0; i < 100; ++i)
        EXPECT_GT(r.read_real("Ranking", std::to_string(i), 0), r.read_real("Ranking", std::to_string(i + 1), 0)) << i;
    EXPECT_TRUE(r.key_exists("Ranking", "100name"));
    EXPECT_FALSE(r.key_exists("Ranking", "101"));
    const auto b = engine::ini_document::parse(lb.file("Bonos.ini"));
    EXPECT_EQ(b.read_real("Bonos", "Cantidad", 0), 3);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(b.key_exists("Bonos", std::to_string(k) + "premio"));
}

TEST_F(Server, ServesPlainNamesOnly) {
    lb.write("7 MONO.ini", "[x]\r\ny=1\r\n");
    lb.write("a_b-C9.ini", "ok");
    struct row { const char* path; int status; };
    // Names made of letters, digits, blanks, underscores and hyphens are served. An encoded slash,
    // an extra dot, an empty stem or a non-ASCII letter gives 404, as does a plain name with no
    // file behind it.
    const row rows[] = {
        {"/pinballs/ID.ini", 200},        {"/pinballs/7%20MONO.ini", 200}, {"/pinballs/a_b-C9.ini", 200},
        {"/pinballs/a%2Fb.ini", 404},     {"/pinballs/..%2FID.ini", 404},   {"/pinballs/../ID.ini", 404},
        {"/pinballs/nada.ini", 404},      {"/pinballs/ID.txt", 404},        {"/pinballs/.ini", 404},
        {"/pinballs/I.D.ini", 404},       {"/otra/ID.ini", 404},            {"/pinballs/%C3%B1.ini", 404},
    };
    for (const row& r : rows) {
        auto res = client.Get(r.path);
        ASSERT_TRUE(res) << r.path;
        EXPECT_EQ(res->status, r.status) << r.path;
        if (r.status == 404) {
            EXPECT_NE(res->body.find("<html>"), std::string::npos) << r.path;
        }
    }
    EXPECT_EQ(client.Get("/pinballs/7%20MONO.ini")->body, "[x]\r\ny=1\r\n");
}

TEST_F(Server, LogsRawRequestPaths) {
    lb.srv->clear_requests();
    client.Get("/pinballs/7%20MONO.ini");
    client.Get("/pinballs/a%2Fb.ini");
    upload("ID", "x");
    // Paths are logged undecoded, in order of arrival, and the refused one is logged like the
    // others.
    const std::vector<std::string> want = {"GET /pinballs/7%20MONO.ini", "GET /pinballs/a%2Fb.ini",
                                           "POST /pinballs/ini_online.php"};
    EXPECT_EQ(lb.requests(), want);
}

TEST_F(Server, StoresOnlyTheThreeUploadNames) {
    struct row { const char* fname; bool stored; };
    // The match is exact: "id" in lower case is refused although "ID" is stored.
    const row rows[] = {{"ID", true},     {"Ranking", true},   {"Ranking1", true}, {"Bonos", false},
                        {"Ranking2", false}, {"..%2FID", false}, {"id", false},      {"", false}};
    for (const row& r : rows) {
        auto res = upload(r.fname, "%5BA%5D%0D%0Ab%3D1%0D%0A");
        ASSERT_TRUE(res) << r.fname;
        if (r.stored) {
            EXPECT_EQ(res->body, "OK") << r.fname;
            EXPECT_EQ(lb.file(std::string(r.fname) + ".ini"), "[A]\r\nb=1\r\n") << r.fname;
        } else {
            // rfind with position 0 tests only the start of the text, so this means "begins with
            // ERROR".
            EXPECT_EQ(res->body.rfind("ERROR", 0), 0u) << r.fname << ": " << res->body;
        }
    }
    // The refused Bonos upload must have left the seeded file as it was.
    EXPECT_EQ(engine::ini_document::parse(lb.file("Bonos.ini")).read_real("Bonos", "Cantidad", 0), 3);
    auto res = client.Post("/pinballs/ini_online.php", "fname=ID", "application/x-www-form-urlencoded");
    EXPECT_EQ(res->body.rfind("ERROR", 0), 0u);
    // Both fields are there this time; only the content type is wrong.
    res = client.Post("/pinballs/ini_online.php", "fname=ID&INI=x", "text/plain");
    EXPECT_EQ(res->body.rfind("ERROR", 0), 0u);
}

TEST_F(Server, RefusesAnOversizedUpload) {
    auto res = upload("Ranking", std::string(300 * 1024, 'x'));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body.rfind("ERROR", 0), 0u);
    // A refused upload must not leave a cut-off file behind.
    EXPECT_EQ(lb.file("Ranking.ini"), "");
}

TEST_F(Server, CompareAndSetGuardsTheCounter) {
    // With this on, an uploaded counter must be the stored one plus 1. The seed holds 41, so 43 is
    // refused and 42 accepted; the second 42 is refused because the counter already stands at 42.
    lb.srv->set_id_compare_and_set(true);
    EXPECT_EQ(upload("ID", "%5BID%5D%0D%0AIDS%3D43%0D%0A")->body.rfind("ERROR", 0), 0u);  // skips 42
    EXPECT_EQ(upload("ID", "%5BID%5D%0D%0AIDS%3D42%0D%0A")->body, "OK");
    EXPECT_EQ(upload("ID", "%5BID%5D%0D%0AIDS%3D42%0D%0A")->body.rfind("ERROR", 0), 0u);  // already taken
    EXPECT_EQ(upload("ID", "garbage")->body.rfind("ERROR", 0), 0u);
    EXPECT_EQ(engine::ini_document::parse(lb.file("ID.ini")).read_real("ID", "IDS", 0), 42);
}

TEST_F(Server, FaultModesAsTheGameSeesThem) {
    struct row { fault f; int status; int http; std::string body_start; };
    // The empty and not_ok faults still answer with HTTP 200, so only the body tells them from a
    // good reply. A 500 page is a completed transfer with a non-negative status; a dropped or
    // cut-off reply is a negative one.
    const row rows[] = {
        {fault::none, 0, 200, "[ID]"},       {fault::empty, 0, 200, ""},    {fault::not_ok, 0, 200, "ERROR"},
        {fault::error_500, 0, 500, "<!DOCTYPE html>"}, {fault::drop, -1, 0, ""}, {fault::truncated, -1, 0, ""},
        {fault::oversized, -3, 0, ""},
    };
    for (const row& r : rows) {
        lb.srv->set_get(behaviour{r.f, 0});
        const auto e = through_curl("/pinballs/ID.ini");
        // Only the sign is compared, so the -1 in the table stands for any negative status; the
        // oversized row alone checks an exact code.
        EXPECT_EQ(e.status < 0, r.status < 0) << static_cast<int>(r.f) << " " << e.status;
        if (r.status >= 0) {
            EXPECT_EQ(e.http_status, r.http) << static_cast<int>(r.f);
            EXPECT_EQ(e.result.rfind(r.body_start, 0), 0u) << static_cast<int>(r.f);
            // Every text begins with the empty string, so the prefix check above proves nothing
            // for this row.
            if (r.body_start.empty()) {
                EXPECT_EQ(e.result, "");
            }
        } else if (r.f == fault::oversized) {
            EXPECT_EQ(e.status, engine::web_too_large);
        }
    }
}

TEST_F(Server, DelayHoldsTheAnswer) {
    lb.srv->set_get(behaviour{fault::none, 300});
    const auto t0 = std::chrono::steady_clock::now();
    auto res = client.Get("/pinballs/ID.ini");
    ASSERT_TRUE(res);
    // The limit is 10 ms below the 300 ms delay, to leave room for timer rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(290));
}

TEST_F(Server, StopsByItselfAfterItsLifetime) {
    test::temp_dir d("online_life");
    pinball_server::options o;
    o.data_dir = d.str();
    o.lifetime_s = 0.2;
    pinball_server::server s(o);
    ASSERT_TRUE(s.start());
    const auto t0 = std::chrono::steady_clock::now();
    // Returns when the 0.2 s lifetime has run out; stop() comes after it, so it cannot be what
    // ended the server.
    s.wait();
    s.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
    httplib::Client c("127.0.0.1", s.port());
    c.set_connection_timeout(1);
    EXPECT_FALSE(c.Get("/pinballs/ID.ini"));
}

// The program a person starts: prints its address, answers, and ends by itself.
TEST(ServerProgram, PrintsItsPortAndEndsByItself) {
    test::temp_dir d("online_prog");
    // The closing & puts the program in the background, so system() returns at once and its 0
    // speaks for the shell, not for the server. Nothing here kills the program; the 2 s lifetime
    // ends it.
    const std::string cmd = "'" + std::string(PINBALL_SERVER_BINARY) + "' --data '" + d.str() +
                            "/data' --seed --lifetime 2 > '" + d.str() + "/out.txt' 2>&1 &";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string out;
    // The port is known only from the program's output, so the file is read again every 10 ms, for
    // about 5 seconds at most.
    for (int i = 0; i < 500 && out.find("http://127.0.0.1:") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out = d.read("out.txt");
    }
    const auto at = out.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << out;
    const int port = std::stoi(out.substr(at + 17));
    httplib::Client c("127.0.0.1", port);
    auto res = c.Get("/pinballs/ID.ini");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, pinball_server::seed_id_ini());
    // Waits up to about 6 seconds, well past the lifetime of 2.
    for (int i = 0; i < 600 && d.read("out.txt").find("stopped") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    out = d.read("out.txt");
    EXPECT_NE(out.find("GET /pinballs/ID.ini"), std::string::npos) << out;
    EXPECT_NE(out.find("pinball_server: stopped"), std::string::npos) << out;
}

}  // namespace
}  // namespace online_test

// The shared test harness itself: what every gameplay test leans on.
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

// Records the web replies of the room, as the game's own handlers receive them.
class test_web_listener : public engine::instance {
    ENGINE_OBJECT(test_web_listener)
public:
    // Kept in order of arrival; the loopback test polls this until it is no longer empty.
    std::vector<engine::web_event> got;
    bool handles_web() const override { return true; }
    void on_web(const engine::web_event& e) override { got.push_back(e); }
};
ENGINE_REGISTER_OBJECT(test_web_listener)

namespace {

// A room of Poker's size for the coordinate tests.
void register_big_room() {
    engine::room_def r;
    r.name = "test_big_room";
    r.width = 1500;
    r.height = 3500;
    engine::register_room(r);
    // Width and height are left at the defaults of room_def, so this room differs in size from the
    // big one and the pointer tests cover both cases.
    engine::room_def s;
    s.name = "test_plain_room";
    engine::register_room(s);
}

// Reads only the start of the file: 8 bytes of signature, 4 of chunk length and 4 of chunk type
// put the width at offset 16 and the height at 20.
std::pair<std::uint32_t, std::uint32_t> png_size(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // Zeroed, so a missing or short file gives a size of 0 and fails the comparison instead of
    // reading stray bytes.
    unsigned char b[24] = {};
    f.read(reinterpret_cast<char*>(b), 24);
    auto be = [&](int i) {
        // PNG stores numbers with the high byte first: 0, 0, 5, 220 is 5 * 256 + 220 = 1500. The
        // casts come before the shifts because a byte of 128 or more shifted by 24 would not fit a
        // signed int.
        return (std::uint32_t(b[i]) << 24) | (std::uint32_t(b[i + 1]) << 16) | (std::uint32_t(b[i + 2]) << 8) | b[i + 3];
    };
    return {be(16), be(20)};
}

TEST(Harness, StorageIsAFreshFolderRemovedAtTheEnd) {
    // Declared outside the block so that the path outlives the harness, whose destructor removes
    // the folder.
    std::string dir;
    {
        test::harness h;
        dir = h.storage_dir();
        EXPECT_TRUE(fs::is_directory(dir));
        EXPECT_FALSE(h.has_file("savedata.ini"));
        h.write_file("mesitas.ini", "[mesas]\n");
        EXPECT_TRUE(h.has_file("mesitas.ini"));
        EXPECT_EQ(*h.file("mesitas.ini"), "[mesas]\n");
        h.remove_file("mesitas.ini");
        EXPECT_FALSE(h.file("mesitas.ini"));
        EXPECT_EQ(h.game().files.dir(), dir);  // the game writes where the harness looks
    }
    EXPECT_FALSE(fs::exists(dir));
}

TEST(Harness, StartsInTheFirstRoomAndCountsFrames) {
    test::harness h;
    h.start();
    EXPECT_FALSE(h.room().empty());
    // Frames are counted from here, since start may already have run some.
    std::int64_t f0 = h.frame_number();
    h.run(10);
    EXPECT_EQ(h.frame_number(), f0 + 10);
    h.frame();
    EXPECT_EQ(h.frame_number(), f0 + 11);
}

TEST(Harness, GoToRoomHasArrivedWhenItReturns) {
    register_big_room();
    test::harness h;
    h.start();
    h.goto_room("test_big_room");
    EXPECT_EQ(h.room(), "test_big_room");
    EXPECT_EQ(h.rt().room_width(), 1500);
    h.goto_room("test_plain_room");
    EXPECT_EQ(h.room(), "test_plain_room");
}

TEST(Harness, PointerEventsArriveInRoomAndLayerCoordinates) {
    register_big_room();
    test::harness h;
    h.start();
    h.goto_room("test_plain_room");
    // press runs a frame itself, so the event is already visible. pressed lasts for that one
    // frame, while held stays until the release.
    h.press(300, 2000);
    EXPECT_TRUE(h.input().ptr.pressed);
    EXPECT_TRUE(h.input().ptr.held);
    EXPECT_NEAR(h.input().ptr.room_x, 300, 1e-6);
    EXPECT_NEAR(h.input().ptr.room_y, 2000, 1e-6);
    h.frame();
    EXPECT_FALSE(h.input().ptr.pressed);
    EXPECT_TRUE(h.input().ptr.held);
    h.release(310, 2010);
    EXPECT_TRUE(h.input().ptr.released);
    EXPECT_FALSE(h.input().ptr.held);

    // On a room of another size, room points still land on themselves; the room sits fitted
    // in the middle of the layer.
    h.goto_room("test_big_room");
    // The centre and two opposite corners: a wrong scale would show at the corners and a wrong
    // offset at all three.
    for (auto [x, y] : {std::pair{750.0, 3000.0}, std::pair{0.0, 0.0}, std::pair{1500.0, 3500.0}}) {
        h.press(x, y);
        EXPECT_NEAR(h.input().ptr.room_x, x, 1e-6);
        EXPECT_NEAR(h.input().ptr.room_y, y, 1e-6);
        h.release(x, y);
    }
    // The layer is 1200 by 2732, so the height decides the scale: 2732 / 3500 is about 0.7806. The
    // room is then about 1171 wide, with some 14.6 left free on each side; its middle, 750, falls
    // on 600 and its bottom edge on 2732.
    h.press(750, 3500);
    EXPECT_NEAR(h.input().ptr.gui_x, 600, 1e-6);
    EXPECT_NEAR(h.input().ptr.gui_y, 2732, 1e-6);
    h.release(750, 3500);
    // The way back: a layer point at the top centre must give the room's top centre, as the fitted
    // room fills the full height.
    h.press_layer(600, 0);
    EXPECT_NEAR(h.input().ptr.room_x, 750, 1e-6);
    EXPECT_NEAR(h.input().ptr.room_y, 0, 1e-6);
    h.release_layer(600, 0);
}

TEST(Harness, TapIsOnePressFrameThenOneReleaseFrame) {
    test::harness h;
    h.start();
    h.tap(100, 100);
    EXPECT_TRUE(h.input().ptr.released);
    EXPECT_FALSE(h.input().ptr.held);
    std::int64_t f = h.frame_number();
    // Five steps cost seven frames: one for the press, five for the moves and one for the release.
    h.drag(600, 2000, 600, 2255, 5);
    EXPECT_EQ(h.frame_number(), f + 7);
    EXPECT_NEAR(h.input().ptr.room_y, 2255, 1e-6);
}

TEST(Harness, TypedTextOnlyWhileTheKeyboardIsShown) {
    test::harness h;
    h.start();
    // The keyboard is not up yet, so these letters are dropped and must not appear once it is
    // shown.
    h.type("nada");
    EXPECT_EQ(h.rt().keyboard_string(), "");
    h.rt().keyboard_show(1);
    h.type("Añó");
    h.type("\n\tx");  // control characters never enter the buffer
    EXPECT_EQ(h.rt().keyboard_string(), "Añóx");
    // Backspace takes off a whole character and not a byte: first the x, then the ó, which is two
    // bytes long in UTF-8.
    h.key("backspace");
    EXPECT_EQ(h.rt().keyboard_string(), "Añó");
    h.key("backspace");
    EXPECT_EQ(h.rt().keyboard_string(), "Añ");
    h.key("enter");  // the done key hides the keyboard
    EXPECT_FALSE(h.input().keyboard_visible);
    // The text survives the closing of the keyboard, but nothing more is added to it.
    h.type("z");
    EXPECT_EQ(h.rt().keyboard_string(), "Añ");
}

TEST(Harness, GlobalsByTheirGameNames) {
    test::harness h;
    h.start();
    h.g().fruta[3] = 7;
    // A very large value shows that the lookup passes the double through without clamping or going
    // by way of an integer.
    h.g().saldo = 1e300;
    EXPECT_EQ(h.num("fruta_3"), 7);
    EXPECT_EQ(h.num("saldo"), 1e300);
    EXPECT_FALSE(h.global("fruta_0"));
    EXPECT_FALSE(h.global("no_such_global"));
    h.g()._partidas_perdidas_seguidas.reset();
    EXPECT_FALSE(h.global("_partidas_perdidas_seguidas"));  // an absent optional is no global
    h.g()._partidas_perdidas_seguidas = 2;
    EXPECT_EQ(h.num("_partidas_perdidas_seguidas"), 2);
    nlohmann::json s = h.state();
    EXPECT_EQ(s["fruta_3"], 7);
    EXPECT_EQ(s["room"], h.room());
    EXPECT_EQ(s["frame"], h.frame_number());
}

TEST(Harness, DebugLinesAreCaptured) {
    test::harness h;
    h.clear_log();
    engine::debug("SAVE >> prueba del arnés");
    EXPECT_TRUE(h.log_has("SAVE >> prueba"));
    EXPECT_FALSE(h.log_has("nunca escrito"));
}

TEST(Harness, ServicesAreTheTestOnes) {
    test::harness h;
    h.start();
    // The reply has to be in place before the request, because the test service answers from what
    // was set for that address and nothing leaves the process.
    h.web().set_reply("https://x.example/a", {0, "hola", 1, 200});
    std::int64_t id = h.rt().http_get("https://x.example/a");
    EXPECT_GT(id, 0);
    h.run(3);
    // Fatal, because the next line indexes the first request.
    ASSERT_EQ(h.web().requests.size(), 1u);
    EXPECT_EQ(h.web().requests[0].url, "https://x.example/a");
    h.ads().load(engine::ad_kind::rewarded);
    EXPECT_EQ(h.ads().loads(engine::ad_kind::rewarded), 1);
}

TEST(Harness, RealTransportAgainstALoopbackServer) {
    httplib::Server srv;
    srv.Get("/pinballs/ID.ini", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("[ID]\nID=41\n", "text/plain");
    });
    // Binding to any free port before the thread starts makes the number known in time for the
    // address below, and lets several test runs share a machine.
    int port = srv.bind_to_any_port("127.0.0.1");
    std::thread t([&] { srv.listen_after_bind(); });
    // Waits up to 5000 steps of 1 ms for the server thread, so the request is not sent before the
    // server is listening.
    for (int i = 0; i < 5000 && !srv.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    test::harness_options o;
    o.real_web = true;
    o.settings.server_url = "http://127.0.0.1:" + std::to_string(port);
    {
        // The block destroys the harness, and its real transport with it, before the server is
        // stopped.
        test::harness h(o);
        h.start();
        auto& l = h.rt().create<test_web_listener>(0, 0);
        // Keeps the listener alive if the room changes while the reply is on its way.
        l.persistent = true;
        std::int64_t id = h.rt().http_get(h.game().settings.server_url + "/pinballs/ID.ini");
        // Real time passes while frames run: give the loopback reply up to a few seconds.
        bool done = false;
        // At most 500 passes with 5 ms of sleep, so about 2.5 seconds plus the time of the frames.
        for (int i = 0; i < 500 && !done; ++i) {
            h.frame();
            done = !l.got.empty();
            if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(done);
        // The reply carries the id that http_get returned, which is how a handler tells its own
        // request from others.
        EXPECT_EQ(l.got[0].id, id);
        EXPECT_EQ(l.got[0].status, 0);
        EXPECT_EQ(l.got[0].result, "[ID]\nID=41\n");
    }
    // Stopping makes the listening call return; without it the join below would wait for ever.
    srv.stop();
    t.join();
}

TEST(Harness, ScreenshotIsTheRoomsSize) {
    register_big_room();
    test::harness h;
    h.start();
    std::string png = h.path("shot.png");
    ASSERT_TRUE(h.screenshot(png));
    auto [w, h1] = png_size(png);
    EXPECT_EQ(w, static_cast<std::uint32_t>(h.rt().room_width()));
    EXPECT_EQ(h1, static_cast<std::uint32_t>(h.rt().room_height()));
    h.goto_room("test_big_room");
    // Writes over the first picture, so the new size also shows that the file was replaced.
    ASSERT_TRUE(h.screenshot(png));
    auto [w2, h2] = png_size(png);
    EXPECT_EQ(w2, 1500u);
    EXPECT_EQ(h2, 3500u);
}

}  // namespace

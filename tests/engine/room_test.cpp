// Rooms: start order, room changes, persistence, room files.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "tests/engine/engine_test_objects.h"
#include "tests/support/temp_dir.h"

using namespace etest;

namespace {

// Follows rooms from their definition to the running game: a room_def or JSON text is registered,
// start() enters it, and goto_room() asks for a change that takes effect when step_frame() ends.
// The shared trace shows the order of events, while ids tell which instances outlived a change.
// Further tests cover adverts, system events and web replies, which may be queued in one room and
// delivered in another. The JSON tests check the parser's messages on small broken texts and then
// load the game's own room files. Rooms registered by tests are named with t_, which lets that
// last test leave them out.
class rooms : public engine_test {};

// Describes one t_rec for a room. x is derived from idd, so idd 2 gives x = 20 and a position can
// be checked without another parameter; tag and idd go in as named fields, applied after the
// create event.
engine::placed_instance placed(const std::string& tag, double idd) {
    engine::placed_instance p;
    p.object = "t_rec";
    p.x = 10 * idd;
    p.y = 20;
    p.fields.emplace_back("tag", tag);
    p.fields.emplace_back("idd", idd);
    return p;
}

TEST_F(rooms, StartOrderCreateThenSetUpThenGameStartThenRoomCode) {
    engine::room_def d;
    d.name = "t_start_a";
    d.instances = {placed("a", 1), placed("b", 2)};
    engine::register_room(d);
    // Writes each tag and idd into the trace, which proves that the fields were already set when
    // the room code ran. Each entry ends in a space, hence the one at the end of the expected
    // text.
    engine::register_room_code("t_start_a", [](engine::runtime& r) {
        std::string ids;
        for (auto* i : r.each<t_rec>()) ids += i->tag + "=" + std::to_string(static_cast<int>(i->idd)) + " ";
        trace().push_back("code:" + ids);
    });
    std::vector<std::string> seen_in_create;
    rt->start("t_start_a");
    // Each create ran before its own set-up (the tag was still "r" then) and before the next
    // instance existed; game start after all set-ups; the room code last.
    EXPECT_EQ(joined(trace()), "r:create r:create a:game_start b:game_start code:a=1 b=2 ");
    auto all = rt->each<t_rec>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_DOUBLE_EQ(all[1]->x, 20);
    // Creation order follows the order of the list in the room definition.
    EXPECT_LT(all[0]->creation_order(), all[1]->creation_order());
}

TEST_F(rooms, GameStartRunsOnlyInTheFirstRoom) {
    engine::room_def a, b;
    a.name = "t_gs_a";
    a.instances = {placed("a", 1)};
    b.name = "t_gs_b";
    b.instances = {placed("b", 1)};
    engine::register_room(a);
    engine::register_room(b);
    rt->start("t_gs_a");
    rt->goto_room("t_gs_b");
    // The change happens at the end of this frame; b is created then, but its game_start must not
    // run.
    rt->step_frame();
    EXPECT_EQ(rt->room(), "t_gs_b");
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "a:game_start"), 1);
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "b:game_start"), 0);
}

TEST_F(rooms, RoomEndRunsNoDestroyEventsAndPersistentInstancesSurvive) {
    enter("t_end_a");
    engine::room_def b;
    b.name = "t_end_b";
    b.width = 1500;
    b.height = 3500;
    engine::register_room(b);
    auto& gone = rec("gone");
    auto& keep = rec("keep");
    // The only difference between the two instances that matters: this flag takes keep across the
    // change.
    keep.persistent = true;
    keep.idd = 41;
    // Copied before the change, because the reference gone can't be used once its room has ended.
    auto gone_id = gone.id, keep_id = keep.id;
    rt->step_frame();
    rt->goto_room("nowhere");
    rt->goto_room("t_end_b");  // the last request of a frame wins
    EXPECT_EQ(rt->room(), "t_end_a");  // not before the frame ends
    rt->step_frame();
    EXPECT_EQ(rt->room(), "t_end_b");
    EXPECT_EQ(rt->room_width(), 1500);
    // Leaving a room removes its instances without their destroy event, unlike a call to
    // destroy().
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "gone:destroy"), 0);
    EXPECT_FALSE(rt->exists(gone_id));
    ASSERT_TRUE(rt->exists(keep_id));
    // The value set in the old room is still there, so this is the same instance and not a new one
    // made under its id.
    EXPECT_DOUBLE_EQ(static_cast<t_rec*>(rt->find(keep_id))->idd, 41);
}

TEST_F(rooms, UnknownObjectInARoomIsSkippedWithADebugLine) {
    engine::room_def d;
    d.name = "t_unknown";
    engine::placed_instance p;
    p.object = "no_such_object";
    // The unknown object comes first, so the count of 1 below also shows that skipping it doesn't
    // stop the rest of the list.
    d.instances = {p, placed("a", 1)};
    engine::register_room(d);
    rt->start("t_unknown");
    EXPECT_EQ(rt->count<t_rec>(), 1);
    EXPECT_TRUE(engine::log_contains("ROOM >> objeto desconocido: no_such_object"));
}

TEST_F(rooms, PlacedBuiltInsWinOverTheCreateEventAndFieldsSetByName) {
    // Keys such as xscale, angle and frame set built-in values, while idd, moding and tag aren't
    // built in and go to the object's fields by name.
    auto text = R"({"name": "t_json", "width": 1200, "height": 2732, "instances": [
        {"object": "t_rec", "x": 100, "y": 200, "xscale": -1, "angle": 90, "frame": 2, "depth": 5,
         "visible": false, "sprite": "t_box100", "idd": 7, "moding": "facil", "tag": "j"}]})";
    engine::register_room(engine::parse_room_json(text));
    rt->start("t_json");
    auto* r = rt->first<t_rec>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tag, "j");
    EXPECT_DOUBLE_EQ(r->idd, 7);
    EXPECT_EQ(r->moding, "facil");
    EXPECT_DOUBLE_EQ(r->image_xscale, -1);
    EXPECT_DOUBLE_EQ(r->image_angle, 90);
    EXPECT_DOUBLE_EQ(r->image_index, 2);
    EXPECT_DOUBLE_EQ(r->depth, 5);
    EXPECT_FALSE(r->visible);
    // The file gives the sprite by name; the instance holds the registered definition that was
    // looked up from it.
    EXPECT_EQ(r->sprite_index, box100());
    EXPECT_EQ(r->get_field("idd"), 7.0);
    // Built-in values can be read by name like the object's own fields, and an unknown name gives
    // an empty optional instead of an error.
    EXPECT_EQ(r->get_field("x"), 100.0);
    EXPECT_FALSE(r->get_field("nothing").has_value());
}

TEST(room_json, BadFilesAreRejectedWithAMessage) {
    // A broken text and a fragment that the error message must contain, so the rest of the wording
    // is free to change.
    struct bad_case {
        const char* text;
        const char* says;
    };
    const bad_case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "JSON object"},
        {R"({"width": 10})", "\"name\""},
        {R"({"name": "r", "width": "wide"})", "\"width\" must be a number"},
        {R"({"name": "r", "width": 10.5})", "whole number"},
        {R"({"name": "r", "instances": {}})", "must be a list"},
        {R"({"name": "r", "instances": [{"x": 1}]})", "instance 0: \"object\""},
        {R"({"name": "r", "instances": [{"object": "a", "x": "1"}]})", "\"x\" must be a number"},
        {R"({"name": "r", "instances": [{"object": "a", "visible": 1}]})", "true or false"},
        {R"({"name": "r", "instances": [{"object": "a", "ids": [1, 2]}]})", "field \"ids\""},
        // Numbers beyond a double are the file's fault, not the library's.
        {R"({"name": "r", "width": 1e400})", "1e400"},
        {R"({"name": "r", "instances": [{"object": "a", "x": -1e400}]})", "1e400"},
        {R"({"name": "r", "instances": [{"object": "a", "idd": 1e99999999999}]})", "out of range"},
    };
    for (const auto& c : cases) {
        try {
            engine::parse_room_json(c.text);
            // Reached only if the parser accepted the text; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            // Only std::runtime_error is caught, so an exception of another kind, such as a JSON
            // library's own, would fail the test instead of passing as a rejection.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(room_json, LoadsADirectoryAndNamesTheBadFile) {
    namespace fs = std::filesystem;
    const test::temp_dir tmp{"engine_rooms"};
    ASSERT_TRUE(tmp.ok());
    const fs::path& dir = tmp.path;
    // The temporary stream is destroyed at the end of the statement, which writes and closes the
    // file before the directory is read.
    std::ofstream(dir / "a.json") << R"({"name": "t_dir_a", "instances": [{"object": "t_rec", "flag": true}]})";
    std::ofstream(dir / "notes.txt") << "ignored";
    // Counts the rooms loaded: the .txt file beside a.json is passed over and not reported as bad.
    EXPECT_EQ(engine::load_rooms_dir(dir.string()), 1);
    const auto* r = engine::find_room("t_dir_a");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, 1200);
    ASSERT_EQ(r->instances.size(), 1u);
    // A JSON true in a free field is stored as the number 1.0; a built-in such as visible insists
    // on a real boolean.
    EXPECT_EQ(std::get<double>(r->instances[0].fields.at(0).second), 1.0);
    std::ofstream(dir / "b.json") << R"({"name": 3})";
    try {
        engine::load_rooms_dir(dir.string());
        ADD_FAILURE() << "bad room accepted";
    } catch (const std::runtime_error& e) {
        // The directory now holds a good file and a bad one, so the message has to say which of
        // them is at fault.
        EXPECT_NE(std::string(e.what()).find("b.json"), std::string::npos);
    }
    // Left in place, b.json could be reported instead of c.json, depending on the order in which
    // the files are read.
    fs::remove(dir / "b.json");
    std::ofstream(dir / "c.json") << R"({"name": "t_dir_c", "instances": [{"object": "t_rec", "y": 1e400}]})";
    try {
        engine::load_rooms_dir(dir.string());
        ADD_FAILURE() << "1e400 accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("c.json"), std::string::npos) << e.what();
    }
    // A directory that doesn't exist counts as no rooms and doesn't throw.
    EXPECT_EQ(engine::load_rooms_dir((dir / "missing").string()), 0);
}

// ---------------------------------------------------------------- asynchronous events

TEST_F(rooms, AdvertEventsNobodyHandlesWaitForTheNextRoomWithAReceiver) {
    enter("t_hold_a");
    engine::room_def b, c;
    b.name = "t_hold_b";
    c.name = "t_hold_c";
    engine::placed_instance lever;
    lever.object = "t_rec";
    lever.fields.emplace_back("tag", std::string("lever"));
    c.instances = {lever};
    engine::register_room(b);
    engine::register_room(c);
    engine::register_room_code("t_hold_c", [](engine::runtime& r) {
        // The flags make each instance a receiver. They're set in the room code, so nobody can
        // take the events until this room has been entered.
        for (auto* i : r.each<t_rec>()) i->ads = i->sys = true;
    });
    rt->queue_ad_event({engine::ad_callback::rewarded_loaded});
    // Placed between two advert events to show that both kinds wait in one line and keep their
    // order.
    rt->queue_system_event({engine::system_event::resume, ""});
    rt->queue_ad_event({engine::ad_callback::interstitial_failed});
    rt->step_frame();
    EXPECT_EQ(rt->held_events(), 3u);
    rt->goto_room("t_hold_b");  // still nobody
    rt->step_frame();
    // The step before only ends in t_hold_b; this one is a full frame there, and the events must
    // still be held after it.
    rt->step_frame();
    EXPECT_EQ(rt->held_events(), 3u);
    rt->goto_room("t_hold_c");
    rt->step_frame();
    // Entering the room has filled the trace; clearing it shows that the delivery comes in the
    // first full frame after the entry.
    trace().clear();
    rt->step_frame();
    EXPECT_EQ(rt->held_events(), 0u);
    std::vector<std::string> got;
    for (const auto& e : of("lever"))
        if (e.rfind("ad:", 0) == 0 || e == "system") got.push_back(e);
    EXPECT_EQ(joined(got), "ad:rewarded_loaded system ad:interstitial_failed");
}

TEST_F(rooms, EveryReceiverGetsEachEventAndWebRepliesReachPersistentInstances) {
    enter("t_web_a");
    engine::room_def b;
    b.name = "t_web_b";
    engine::register_room(b);
    auto& lever = rec("lever");
    auto& poker = rec("poker");
    // Two receivers for one event: it isn't used up by the first instance that handles it.
    lever.ads = poker.ads = true;
    rt->queue_ad_event({engine::ad_callback::reward_earned});
    rt->step_frame();
    EXPECT_EQ(lever.ad_events.size(), 1u);
    EXPECT_EQ(poker.ad_events.size(), 1u);

    auto& panel = rec("panel");
    // The replies come after the room change, so the receiver has to survive it.
    panel.persistent = true;
    panel.web = true;
    // Due on the third poll, which is why three frames are stepped below.
    web->set_reply("https://srv.example/pinballs/ID.ini", {0, "[id]\nn=41\n", 3});
    auto id1 = rt->http_get("https://srv.example/pinballs/ID.ini");
    auto id2 = rt->http_post("https://srv.example/pinballs/ini_online.php", "fname=a&INI=b");
    // A refused URL still gets an id and later a failure event, so a caller can treat it like any
    // other failed request.
    auto id3 = rt->http_get("file:///etc/passwd");
    EXPECT_LT(id1, id2);
    EXPECT_LT(id2, id3);
    rt->goto_room("t_web_b");  // the request outlives its room
    // The first of the three frames also carries out the room change, with the scripted reply
    // still outstanding.
    rt->step_frame();
    rt->step_frame();
    rt->step_frame();
    ASSERT_EQ(panel.web_events.size(), 3u);
    // Refused scheme and the unscripted post fail; the scripted get is done with its body.
    std::map<std::int64_t, engine::web_event> by_id;
    // Looked up by id because replies needn't come in the order of the requests: the scripted one
    // takes three polls.
    for (auto& e : panel.web_events) by_id[e.id] = e;
    EXPECT_EQ(by_id[id3].status, -1);
    EXPECT_EQ(by_id[id2].status, -1);
    EXPECT_EQ(by_id[id1].status, 0);
    EXPECT_EQ(by_id[id1].result, "[id]\nn=41\n");
    ASSERT_EQ(web->requests.size(), 2u);  // the refused URL never reached the transport
    EXPECT_TRUE(web->requests[1].post);
    EXPECT_EQ(web->requests[1].body, "fname=a&INI=b");
}

TEST(web_urls, OnlyHttpAndHttpsWithAHostAndNoBlanks) {
    struct url_case {
        const char* url;
        bool ok;
    };
    const url_case cases[] = {
        {"https://a.example/pinballs/ID.ini", true}, {"http://127.0.0.1:8080/x", true},
        {"HTTPS://A.EXAMPLE/", true},                {"ftp://a.example/", false},
        {"file:///etc/passwd", false},               {"https://", false},
        {"https:///path", false},                    {"https://a.example/a b", false},
        {"https://a.example/\r\nHost: x", false},    {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::web_url_allowed(c.url), c.ok) << c.url;
}

}  // namespace

namespace {

TEST(room_json, TheGamesRoomFilesAllParse) {
    const std::string dir = engine::resource_dir() + "/rooms";
    // A missing directory would load as 0 rooms without an error, so its absence is reported here
    // with the path.
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << "no rooms at " << dir;
    int n = 0;
    // If loading throws, n keeps its 0 and the next check fails as well.
    EXPECT_NO_THROW(n = engine::load_rooms_dir(dir));
    EXPECT_GT(n, 0);
    for (const auto& name : engine::room_names()) {
        const auto* r = engine::find_room(name);
        // The registry is shared by the tests of one program, so rooms registered by other tests
        // may be listed here; a listed name without a definition is passed over too.
        if (!r || name.rfind("t_", 0) == 0) continue;
        EXPECT_GT(r->width, 0) << name;
        EXPECT_GT(r->height, 0) << name;
    }
}

}  // namespace

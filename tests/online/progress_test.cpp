// The "in progress" event that only the test transport sends: each handler keeps waiting, and
// the code button lets a new tap start another list download.
#include "core/modals.h"
#include "frontend/online/bonus_codes.h"
#include "frontend/online/ranking.h"
#include "frontend/online/usuario.h"
#include "online_fixture.h"

namespace online_test {
namespace {

// The leading 1 marks the event as still in progress; the finished reply in the second test has 0
// there.
const engine::fake_web_transport::reply loading{1, "", 1, 200};

TEST(Progress, HandlersKeepWaiting) {
    test::harness h;
    const std::string base = h.game().settings.server_url + "/pinballs/";
    h.web().set_reply(base + "ID.ini", loading);
    h.web().set_reply(base + "Ranking1.ini", loading);
    // A name without an id makes the id object ask for ID.ini, so it too receives the unfinished
    // event.
    h.write_file("savedata.ini", save_with("Pepe"));
    h.start();
    h.goto_room("Menu");
    h.run(3);
    EXPECT_EQ(h.first<usuario>()->paso, 1);
    EXPECT_TRUE(h.log_has("Cargando"));
    open_ranking(h.game());
    h.run(3);
    EXPECT_EQ(h.first<obj_ranking>()->paso, 1);
    EXPECT_EQ(h.first<obj_ranking>()->mensaje, "Cargando...");
}

TEST(Progress, ATapAfterAnInProgressEventFetchesTheListAgain) {
    test::harness h;
    const std::string bonos = h.game().settings.server_url + "/pinballs/Bonos.ini";
    h.web().set_reply(bonos, loading);
    h.write_file("savedata.ini", save_with("Pepe", "41"));
    h.start();
    h.goto_room("Menu");
    deco_04* b = h.first<deco_04>();
    h.tap(b->x, b->y);
    h.run(3);
    // The event clears `descargando` but leaves `paso` at 1: the button still waits for a list,
    // yet a new tap is let through.
    EXPECT_FALSE(b->descargando);
    EXPECT_EQ(b->paso, 1);
    const double first = b->bonid;
    // Removes the dialog opened by the first tap, so the next one meets the button alone.
    for (obj_modal_input* d : h.each<obj_modal_input>()) d->destroy();
    h.web().set_reply(bonos, {0, "[Bonos]\r\nCantidad=0\r\n", 1, 200});
    h.tap(b->x, b->y);
    // A new request id shows that the tap started its own download instead of joining the first.
    EXPECT_NE(b->bonid, first);
    h.run(3);
    EXPECT_EQ(b->paso, 0);
    EXPECT_EQ(h.file("Bonos.ini"), "[Bonos]\r\nCantidad=0\r\n");
    int fetches = 0;
    for (const auto& r : h.web().requests) fetches += r.url == bonos ? 1 : 0;
    EXPECT_EQ(fetches, 2);
}

}  // namespace
}  // namespace online_test

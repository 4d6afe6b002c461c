// The level-up at level 1 against the loopback server: the Top-100 opened by the level-up still
// records the player's 10,000 and sends both uploads after the room has changed to Menu_Pro.
#include <cmath>
#include <limits>

#include "frontend/levels.h"
#include "frontend/online/ranking.h"
#include "online_fixture.h"

namespace online_test {
namespace {

class LevelUp : public Online {
protected:
    // The same server, answering every download after a pause, so that the Top-100's exchange is
    // still under way when the level-up changes the room.
    void slow_download() {
        pinball_server::write_seed_files(server->data.str(), true);
        pinball_server::options o;
        o.data_dir = server->data.str();
        o.lifetime_s = 600;
        o.get.delay_ms = 500;
        server->srv = std::make_unique<pinball_server::server>(o);
        ASSERT_TRUE(server->srv->start());
    }
};

TEST_F(LevelUp, TheOverlayUploadsAfterTheMoveToMenuPro) {
    slow_download();
    test::harness_options o;
    o.ads = engine::ads_mode::none;
    make(o);
    h->write_file("savedata.ini", save_with("Yo", "41") + "[save1]\ntutorial_visto=1\nplayer_dif=1\n");
    h->start();
    h->goto_room("Menu");
    h->g().saldo = std::nextafter(1e17, std::numeric_limits<double>::infinity());
    h->frame();
    ASSERT_EQ(h->g().saldo, 10000);
    ASSERT_TRUE(ranking_shown(h->game()));
    // Past the room change before the list is merged: frames only, no real time for replies.
    h->run(61);
    ASSERT_EQ(h->room(), "Menu_Pro");
    ASSERT_TRUE(ranking_shown(h->game()));
    EXPECT_EQ(requests_to("POST"), 0);  // nothing sent yet: the list had not come
    const auto id_place = [&](const std::string& file) {
        const ranking_list l = ranking_read(engine::ini_document::parse(server->file(file)));
        for (int i = 0; i < ranking_places; ++i)
            if (l[i].id == 41) return l[i].score;
        return -1.0;
    };
    ASSERT_TRUE(wait_for([&] { return id_place("Ranking1.ini") == 10000; }));
    EXPECT_EQ(id_place("Ranking.ini"), 10000);
    EXPECT_EQ(requests_to("POST"), 2);
    EXPECT_EQ(h->room(), "Menu_Pro");
    EXPECT_EQ(h->g().player_dif, 2);
}

}  // namespace
}  // namespace online_test

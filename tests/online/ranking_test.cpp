// The Top-100: the merge of the player's score, the two uploads, the score texts, the scroll
// and close gesture, and a list that cannot be trusted.
#include "core/game.h"
#include "engine/ini.h"
#include "frontend/online/ranking.h"
#include "online_fixture.h"

namespace online_test {
namespace {

using pinball_server::behaviour;
using pinball_server::fault;

// Places 0..100 with scores 10100 down to 100 in steps of 100, ids 1000 + place.
ranking_list ladder() {
    // The gaps of 100 leave room for a score between two places: 9850 falls between place 2 (9900)
    // and place 3 (9800).
    ranking_list l;
    for (int i = 0; i < ranking_places; ++i) l[i] = {10100.0 - 100 * i, "P" + std::to_string(i), 1000.0 + i};
    return l;
}

// The same text is written to the server and later compared with its file, to show that an upload
// did not touch it.
std::string ladder_ini() {
    engine::ini_document d;
    ranking_write(d, ladder());
    return d.serialize();
}

// Gives a place only when the id occurs exactly once. An absent id gives -10 and a doubled one
// -12, so a single test for a negative result catches both loss and doubling.
int place_of(const ranking_list& l, double id) {
    int at = -1, seen = 0;
    for (int i = 0; i < ranking_places; ++i)
        if (l[i].id == id) {
            at = i;
            ++seen;
        }
    return seen == 1 ? at : -10 - seen;
}

TEST(RankingMerge, Table) {
    struct row {
        const char* name;
        std::string user;
        double s;
        bool planned;
        int place;            // the player's place afterwards (-1 absent)
        std::vector<std::pair<int, double>> moved;  // (place, id) of entries that moved
        double leaves = -1;   // the id that left the list
    };
    // Player 1005 starts at place 5 with 9600; 9850 beats 9700 and 9800, so he lands on 3 and
    // those two move down one. Player 1010 with 8850 falls below 9000 and 8900, from 10 to 12. A
    // tie never moves him past the other entry. The new score 5050 goes between 5100 and 5000 to
    // place 51, which pushes 1099 to place 100 and 1100 off the list.
    const row rows[] = {
        {"found moving up", "1005", 9850, true, 3, {{4, 1003}, {5, 1004}}},
        {"found moving down", "1010", 8850, true, 12, {{10, 1011}, {11, 1012}, {13, 1013}}},
        {"up to an equal neighbour, not past it", "1005", 9800, true, 4, {{3, 1003}, {5, 1004}}},
        {"down to an equal neighbour, not past it", "1010", 9000, true, 10, {{11, 1011}}},
        {"found, same score", "1010", 9100, true, 10, {{9, 1009}, {11, 1011}}},
        {"new above place 100", "77", 5050, true, 51, {{50, 1050}, {52, 1051}, {100, 1099}}, 1100},
        {"new, higher than all", "77", 1e18, true, 0, {{1, 1000}}, 1100},
        {"new, equal to place 100", "77", 100, true, -1, {{100, 1100}}},
        {"new, below place 100", "77", 5, true, -1, {{100, 1100}}},
        {"no id", "", 1e18, false, -1, {{0, 1000}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        ranking_list l = ladder();
        // The result depends on the player having an id, not on his reaching the list: a new score
        // below place 100 still returns true.
        EXPECT_EQ(ranking_merge(l, r.s, "Yo", r.user), r.planned);
        if (r.place >= 0) {
            ASSERT_EQ(place_of(l, std::stod(r.user)), r.place);
            EXPECT_EQ(l[r.place].score, r.s);
            EXPECT_EQ(l[r.place].name, "Yo");
        } else if (!r.user.empty()) {
            // The row with no id skips both branches, because std::stod throws on an empty text.
            EXPECT_LT(place_of(l, std::stod(r.user)), 0);
        }
        for (auto [place, id] : r.moved) EXPECT_EQ(l[place].id, id) << "place " << place;
        if (r.leaves >= 0) {
            EXPECT_LT(place_of(l, r.leaves), 0);
        }
        // Nothing else is doubled or lost.
        for (int i = 0; i < ranking_places; ++i) {
            const double id = ladder()[i].id;
            // The id passes through long long because std::to_string of a double would give
            // "1005.000000", which never equals "1005".
            if (id != r.leaves && std::to_string(static_cast<long long>(id)) != r.user) {
                EXPECT_GE(place_of(l, id), 0) << id;
            }
        }
    }
}

// The search stops at the match nearest the top: the entry at place 5 moves to 3, and the one at
// place 30 takes no part.
TEST(RankingMerge, TheBestPlacedMatchIsThePlayers) {
    ranking_list l = ladder();
    l[30].id = 1005;  // a second entry with the player's id
    ranking_merge(l, 9850, "Yo", "1005");
    EXPECT_EQ(l[3].id, 1005);
    EXPECT_EQ(l[30].id, 1005);  // the other one is left where it is
}

TEST(RankingRead, TrustsNothingItDownloads) {
    std::string t = "[Ranking]\r\n";
    // Unsorted, with a non-finite score, a name with control characters and one too long, an
    // empty id and one that is no number.
    const char* rows[][3] = {{"5", "Bajo", "1"}, {"nan", "Nada", "2"}, {"900", "Alto\x01\x7F", ""},
                             {"1e400", "Inf", "x"}, {"50", "Un nombre larguisimo de mas", "3"}};
    // Each entry is three keys built on its number, such as "0", "0name" and "0id".
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        t += n + "=" + rows[i][0] + "\r\n" + n + "name=\"" + rows[i][1] + "\"\r\n" + n + "id=" + rows[i][2] + "\r\n";
    }
    // Reading also sorts, highest score first: 900, 50, 5, then the zeros. Control characters are
    // dropped from names, and a long name is cut to 16 characters. An id that is empty or not a
    // number becomes -1, and places the file does not fill hold "NONE" with a score of 0.
    const ranking_list l = ranking_read(engine::ini_document::parse(t));
    EXPECT_EQ(l[0].score, 900);
    EXPECT_EQ(l[0].name, "Alto");
    EXPECT_EQ(l[0].id, -1);
    EXPECT_EQ(l[1].score, 50);
    EXPECT_EQ(l[1].name, "Un nombre largui");
    EXPECT_EQ(l[2].score, 5);
    for (int i = 3; i < ranking_places; ++i) EXPECT_EQ(l[i].score, 0) << i;
    EXPECT_EQ(l[3].name, "Nada");  // the non-finite scores count as 0 and keep their order
    EXPECT_EQ(l[4].name, "Inf");
    EXPECT_EQ(l[4].id, -1);
    EXPECT_EQ(l[5].name, "NONE");
}

// On a list downloaded out of order the merge would repeat the player and drop others.
TEST(RankingRead, AnUnsortedListMergesWithoutDoublingOrLoss) {
    ranking_list l = ladder();
    // Two swaps put four entries out of order in the written file, so the merge below only works
    // if reading sorts them back.
    std::swap(l[2], l[40]);
    std::swap(l[7], l[60]);
    engine::ini_document d;
    ranking_write(d, l);
    ranking_list read = ranking_read(d);
    ASSERT_TRUE(ranking_merge(read, 9050, "Yo", "1060"));
    // Player 1060 climbs from place 60 to 11, since 9050 lies between 9100 at place 10 and 9000 at
    // place 11.
    EXPECT_EQ(place_of(read, 1060), 11);
    for (int i = 0; i < ranking_places; ++i) EXPECT_GE(place_of(read, 1000 + i), 0) << i;
    for (int i = 0; i < 100; ++i) EXPECT_GE(read[i].score, read[i + 1].score) << i;
}

TEST(RankingScoreText, Table) {
    struct row { double v; const char* text; };
    // A value above 1e9 is divided by 1e9 and gains a level until it fits; exactly 1e9 still fits.
    // 1e300 takes 33 divisions, which leaves 1000 at level 34. The remainder is rounded with
    // halves going up, so 2.5 shows as 3.
    const row rows[] = {
        {10000, "10000 LVL 1"},           {5e12, "5000 LVL 2"},      {1e9, "1000000000 LVL 1"},
        {1e9 + 1, "1 LVL 2"},             {0, "0 LVL 1"},            {2.5, "3 LVL 1"},
        {1.5e9, "2 LVL 2"},               {1e18, "1000000000 LVL 2"}, {1e300, "1000 LVL 34"},
        {1.7976931348623157e308, "180 LVL 35"},
    };
    for (const row& r : rows) EXPECT_EQ(ranking_score_text(r.v), r.text) << r.v;
}

class Ranking : public Online {
protected:
    obj_ranking* overlay() { return h->first<obj_ranking>(); }
    // The player's values are set after the room change and before the overlay opens, so the
    // overlay starts from exactly these. `level` goes into tipo_menu; the tests that expect an
    // upload use 1.
    void open_as(const std::string& id, double saldo, double level = 1) {
        make();
        h->write_file("savedata.ini", save_with("Yo", id));
        h->start();
        h->goto_room("Tienda");  // no id object here: the id is the test's
        h->g().user = id;
        h->g().name = std::string("Yo");
        h->g().saldo = saldo;
        h->g().tipo_menu = level;
        open_ranking(h->game());
    }
    // Reads the server's file anew on each call, so it can be polled inside wait_for.
    ranking_list server_list(const std::string& file) {
        return ranking_read(engine::ini_document::parse(server->file(file)));
    }
};

TEST_F(Ranking, UploadsRankingThenRanking1AfterOk) {
    // Replaces the seeded list with the ladder, where 8850 for player 1010 is known to end at
    // place 12.
    server->write("Ranking1.ini", ladder_ini());
    open_as("1010", 8850);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->rank, 8850);
    // The server logs a request when it arrives and stores it after: wait for the file.
    ASSERT_TRUE(wait_for([&] { return place_of(server_list("Ranking1.ini"), 1010) == 12; }));
    EXPECT_EQ(requests_to("POST"), 2);
    EXPECT_EQ(server->requests()[0], "GET /pinballs/Ranking1.ini");
    EXPECT_EQ(overlay()->paso, 0);
    EXPECT_EQ(overlay()->position, 1);
    EXPECT_EQ(place_of(server_list("Ranking.ini"), 1010), 12);
    EXPECT_EQ(place_of(server_list("Ranking1.ini"), 1010), 12);
    // The device keeps the merged list in two files, and they must be identical.
    EXPECT_EQ(h->file("2.ini"), h->file("Ranking.ini"));
    EXPECT_EQ(h->g().ranking[12], 8850);
    EXPECT_EQ(h->g().rankname[12], "Yo");
    EXPECT_TRUE(overlay()->mostrar);
}

TEST_F(Ranking, ANonOkFirstUploadSendsNoSecond) {
    server->write("Ranking1.ini", ladder_ini());
    server->srv->set_post(behaviour{fault::not_ok, 0});
    open_as("1010", 8850);
    // Waits until the overlay has finished as well as sent; the frames after it give a wrong
    // second upload time to show.
    ASSERT_TRUE(wait_for([&] { return overlay()->paso == 0 && requests_to("POST") == 1; }));
    settle(20);
    EXPECT_EQ(requests_to("POST"), 1);
    // Ranking1.ini is the target of the second upload, so it must still hold the text written
    // above.
    EXPECT_EQ(server->file("Ranking1.ini"), ladder_ini());
    EXPECT_TRUE(h->log_has("Guardar y salir"));
}

// An empty body counts as neither success nor failure: the overlay stays at `paso` 2, after the
// first upload, and does not send the second.
TEST_F(Ranking, AnEmptyReplyKeepsItWaiting) {
    server->write("Ranking1.ini", ladder_ini());
    server->srv->set_post(behaviour{fault::empty, 0});
    open_as("1010", 8850);
    ASSERT_TRUE(wait_for([&] { return requests_to("POST") == 1; }));
    settle(30);
    EXPECT_EQ(overlay()->paso, 2);
    EXPECT_EQ(requests_to("POST"), 1);
}

TEST_F(Ranking, AnErrorPageShowsTheZeroListAndUploadsNothing) {
    std::filesystem::remove(server->data.file("Ranking1.ini"));  // the server's 404 page
    // An id, level 1 and a million coins would win a place in a list of zeros, so the missing
    // upload is due to the error page and not to a low score.
    open_as("41", 1e6);
    ASSERT_TRUE(wait_for([&] { return overlay()->mostrar; }));
    settle(20);
    EXPECT_EQ(requests_to("POST"), 0);
    EXPECT_EQ(overlay()->paso, 0);
    const ranking_list local = ranking_read(engine::ini_document::parse(h->file("Ranking.ini").value_or("")));
    for (int i = 0; i < ranking_places; ++i) {
        EXPECT_EQ(local[i].score, 0);
        EXPECT_EQ(local[i].name, "NONE");
        EXPECT_EQ(h->g().ranking[i], 0);
        EXPECT_EQ(h->g().rankname[i], "NONE");
    }
}

// Unlike the error page above, a dropped connection gives no list at all: the message says so and
// `mostrar` stays false.
TEST_F(Ranking, AFailedDownloadSaysSo) {
    server->srv->set_get(behaviour{fault::drop, 0});
    open_as("41", 1e6);
    ASSERT_TRUE(wait_for([&] { return overlay()->paso == 0; }));
    EXPECT_EQ(overlay()->mensaje, "Error al Cargar");
    EXPECT_FALSE(overlay()->mostrar);
    EXPECT_EQ(requests_to("POST"), 0);
}

TEST_F(Ranking, AnotherLevelOrNoIdOnlyShowsTheList) {
    // Each round lacks just one condition for an upload, first the level and then the id, while a
    // score of 1e18 would otherwise take first place.
    for (auto [id, level] : {std::pair<const char*, double>{"41", 2}, {"", 1}}) {
        // A new server starts each round with an empty request log and a freshly seeded list.
        server = std::make_unique<loopback>();
        h.reset();
        open_as(id, 1e18, level);
        ASSERT_TRUE(wait_for([&] { return overlay()->mostrar; }));
        settle(15);
        EXPECT_EQ(requests_to("POST"), 0) << level;
        EXPECT_EQ(overlay()->position, -1);
        EXPECT_EQ(h->g().rankname[0], "Tiburon");
    }
}

TEST_F(Ranking, TheUploadsOutliveARoomChange) {
    server->write("Ranking1.ini", ladder_ini());
    // The 200 ms pause holds the first upload open, so the room changes while the overlay is at
    // `paso` 2 and the second upload is still to come.
    server->srv->set_post(behaviour{fault::none, 200});
    open_as("1010", 8850);
    ASSERT_TRUE(wait_for([&] { return overlay()->paso == 2; }));
    h->goto_room("Menu");
    ASSERT_TRUE(wait_for([&] { return place_of(server_list("Ranking1.ini"), 1010) == 12; }));
    EXPECT_EQ(requests_to("POST"), 2);
    EXPECT_NE(overlay(), nullptr);
}

TEST_F(Ranking, OnlyOneOverlay) {
    open_as("41", 10);
    // Opening it again returns the overlay already there, hence the comparison of addresses.
    obj_ranking& again = open_ranking(h->game());
    EXPECT_EQ(&again, overlay());
    h->rt().create<obj_ranking>(0, 0);  // a second one made by hand leaves at once
    EXPECT_EQ(h->count<obj_ranking>(), 1);
}

TEST_F(Ranking, ScrollsWithADragAndClosesWithATap) {
    open_as("41", 10);
    ASSERT_TRUE(wait_for([&] { return overlay()->mostrar; }));
    // Finger moving down: the list moves up.
    h->press(600, 1000);
    for (int i = 0; i < 30; ++i) h->move(600, 1000 + 20 * i);
    const double down = overlay()->scroll;
    EXPECT_GT(down, 100);
    h->release(600, 1580);
    ASSERT_NE(overlay(), nullptr);  // far from its press: no close
    // Finger moving up brings it back, never far below 0.
    h->press(600, 1500);
    // The finger travels up 1475 pixels against 580 down, far more than is needed to return to 0,
    // so this also tests the lower stop.
    for (int i = 0; i < 60; ++i) h->move(600, 1500 - 25 * i);
    EXPECT_LT(overlay()->scroll, down);
    EXPECT_GT(overlay()->scroll, -200);
    h->release(600, 100);
    ASSERT_NE(overlay(), nullptr);
    // A tap in the top band does not close it; one below does.
    h->tap(600, 150);
    ASSERT_NE(overlay(), nullptr);
    // A release 8 pixels from its press still counts as a tap.
    h->press(600, 1200);
    h->release(600, 1208);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(Ranking, ScrollStopsGrowingPastItsEnd) {
    open_as("41", 10);
    ASSERT_TRUE(wait_for([&] { return overlay()->mostrar; }));
    // Starts just short of the end, so that one drag is enough to cross 8000.
    overlay()->scroll = 7990;
    h->press(600, 100);
    for (int i = 0; i < 40; ++i) h->move(600, 2700);
    EXPECT_GE(overlay()->scroll, 8000);
    // The scroll may run somewhat past 8000, but once there a further move adds nothing, as the
    // last check shows.
    EXPECT_LT(overlay()->scroll, 8000 + 600);
    const double s = overlay()->scroll;
    h->move(600, 2700);
    EXPECT_EQ(overlay()->scroll, s);
}

}  // namespace
}  // namespace online_test

// What entering a machine room does: the machine number, the banner hidden (its flag kept), every
// sound stopped, the machine's own resets and nothing more, the set-up of the utility buttons and
// the background standing at the origin.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/game.h"
#include "tables/backgrounds.h"
#include "tables/machine_rooms.h"
#include "tests/rooms/rooms_support.h"

namespace {

constexpr const char* lobby = "sala_de_pruebas_mesas";

class RoomStart : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        rooms_test::load_rooms_once();
        if (!engine::find_room(lobby)) {
            engine::room_def d;
            d.name = lobby;
            engine::register_room(d);
        }
        ASSERT_TRUE(storage.ok());
        game = std::make_unique<pinball_game>(test::headless_options(storage.path));
        game->start(lobby);
        m = tables::find_machine_room(GetParam());
        ASSERT_NE(m, nullptr);
        rooms_test::stand_in_room(GetParam());
    }
    void TearDown() override { game.reset(); }
    // Enters the machine room the way a room change does (at the end of a frame).
    void enter() {
        game->goto_room(GetParam());
        game->step_frame();
        ASSERT_EQ(game->room(), GetParam());
    }
    // Every state the resets of some machine room clear, set to a mark.
    void mark_state(double v) {
        auto& g = game->g;
        for (int i = 1; i <= 20; ++i) g.regalo_dracula[i] = v, g.idmetro[i] = v;
        for (int i = 1; i <= 3; ++i) g.regalo_dracula_2[i] = v;
        g.luz_paquito = g.luz_acum_pac = g.luz_entrante = g.in_game_pac = v;
        g.deboestar = g.aumentador_brutal = v;
        g.mesa = 1;
    }
    test::temp_dir storage{"mesas"};
    std::unique_ptr<pinball_game> game;
    const tables::machine_room* m = nullptr;
};

TEST_P(RoomStart, SetsTheMachineNumber) {
    enter();
    EXPECT_EQ(game->g.mesa, m->mesa);
}

TEST_P(RoomStart, HidesTheBannerAndKeepsItsFlag) {
    game->ads().banner_create(6, true);
    game->ads().banner_show();
    game->g.banner_visible = true;
    enter();
    EXPECT_FALSE(game->ads().banner_visible());
    ASSERT_TRUE(game->g.banner_visible.has_value());
    // The Poker controller's creation clears the flag, so that the next menu creates the
    // banner anew.
    EXPECT_EQ(*game->g.banner_visible, GetParam() != std::string("Pinball_Poker"));
}

TEST_P(RoomStart, HidingANeverCreatedBannerDoesNothing) {
    enter();
    EXPECT_FALSE(game->ads().banner_exists());
}

TEST_P(RoomStart, StopsEverySound) {
    int played = 0;
    for (const engine::sound_def* s : engine::all_sounds())
        if (game->audio.play(s, 2, true) >= 0) ++played;
    ASSERT_GT(played, 0) << "no sounds registered";
    ASSERT_FALSE(game->audio.playing().empty());
    enter();
    EXPECT_TRUE(game->audio.playing().empty());
}

TEST_P(RoomStart, RunsOnlyTheMachinesOwnResets) {
    mark_state(7);
    enter();
    const auto& g = game->g;
    const int mesa = m->mesa;
    const bool gifts = mesa == 15 || mesa == 19, metro = mesa == 16, pac = mesa == 22;
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(g.regalo_dracula[i], gifts ? 0 : 7) << "regalo_dracula " << i;
        EXPECT_EQ(g.idmetro[i], metro ? 0 : 7) << "idmetro " << i;
    }
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.regalo_dracula_2[i], gifts ? 0 : 7) << "regalo_dracula_2 " << i;
    for (double v : {g.luz_paquito, g.luz_acum_pac, g.luz_entrante, g.in_game_pac}) EXPECT_EQ(v, pac ? 0 : 7);
    // The Carnaval wheel stays where the last visit left it, on Carnaval too.
    EXPECT_EQ(g.deboestar, 7);
    EXPECT_EQ(g.aumentador_brutal, 7);
}

TEST_P(RoomStart, ResetsRunAfterThePiecesWereCreated) {
    // The room's code comes after the creation of its pieces: a reset undoes what a piece's
    // creation would leave, and the number lights are clear on Alien whatever was lit.
    for (int i = 1; i <= 20; ++i) game->g.Numinic[i] = 1;
    enter();
    if (m->mesa == 18) {
        for (int i = 1; i <= 20; ++i) EXPECT_EQ(game->g.Numinic[i], 0) << i;
    }
}

TEST_P(RoomStart, UtilityButtonsStandStill) {
    ASSERT_NE(engine::find_object("deco_01"), nullptr);
    for (double sound : {1.0, 0.0}) {
        game->g.master_audiog = sound;
        enter();
        int seen = 0;
        for (engine::instance* i : game->all_instances()) {
            if (i->object_name() == "deco_01") {
                const double idd = i->get_field("idd").value_or(0);
                EXPECT_EQ(i->image_speed, 0) << "idd " << idd;
                if (idd == 4) {
                    EXPECT_EQ(i->image_index, sound == 1 ? 7 : 5);
                }
                if (idd == 3) {
                    EXPECT_EQ(i->image_index, 4);
                }
                ++seen;
            }
            if (i->object_name() == "deco_08") {
                EXPECT_EQ(i->image_speed, 0);
            }
        }
        EXPECT_EQ(seen, 2);
        game->goto_room(lobby);
        game->step_frame();
    }
}

TEST_P(RoomStart, BackgroundAtTheOriginShowingTheRoomsPicture) {
    enter();
    auto backs = game->each<fondos_500>();
    ASSERT_EQ(backs.size(), 1u);
    if (GetParam() != "Pinball_Poker") {
        EXPECT_EQ(backs[0]->x, 0);
        EXPECT_EQ(backs[0]->y, 0);
    }
    game->step_frame();  // the picture is chosen one frame after creation
    ASSERT_NE(backs[0]->sprite_index, nullptr);
    EXPECT_EQ(backs[0]->sprite_index->name, tables::background_sprite(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(MachineRooms, RoomStart, ::testing::ValuesIn(rooms_test::machine_room_names()),
                         rooms_test::param_name);

// The rooms whose pieces show a picture of their own for some ids.
class RoomStartOwnPictures : public RoomStart {};

std::vector<std::string> rooms_with_own_pictures() {
    std::vector<std::string> v;
    for (const auto& m : tables::machine_rooms())
        if (!m.sprites.empty()) v.emplace_back(m.room);
    return v;
}

TEST_P(RoomStartOwnPictures, GiftLampsOfTheNumberlessHolesShowTheWall) {
    ASSERT_FALSE(m->sprites.empty());
    for (const auto& o : m->sprites) {
        ASSERT_NE(engine::find_sprite(o.sprite), nullptr) << o.sprite;
        ASSERT_NE(engine::find_object(o.object), nullptr) << o.object;
    }
    enter();
    for (const auto& o : m->sprites) {
        int seen = 0;
        for (engine::instance* i : game->all_instances()) {
            if (i->object_name() != o.object) continue;
            const double id = i->get_field(o.field).value_or(0);
            const bool wall = std::find(o.values.begin(), o.values.end(), static_cast<int>(id)) != o.values.end();
            ASSERT_NE(i->sprite_index, nullptr);
            EXPECT_EQ(i->sprite_index->name == o.sprite, wall) << o.object << " " << id;
            ++seen;
        }
        EXPECT_GT(seen, 0) << "no " << o.object << " in the room";
    }
}

INSTANTIATE_TEST_SUITE_P(MachineRooms, RoomStartOwnPictures, ::testing::ValuesIn(rooms_with_own_pictures()),
                         rooms_test::param_name);

TEST(RoomStartPoker, EveryVisitStartsWithNoCardHeld) {
    rooms_test::load_rooms_once();
    rooms_test::stand_in_room("Pinball_Poker");
    const test::temp_dir storage{"mesas_poker"};
    ASSERT_TRUE(storage.ok());
    pinball_game g(test::headless_options(storage.path));
    if (!engine::find_room(lobby)) {
        engine::room_def d;
        d.name = lobby;
        engine::register_room(d);
    }
    g.start(lobby);
    for (int visit = 0; visit < 2; ++visit) {
        g.g.bolas = 4;
        g.goto_room("Pinball_Poker");
        g.step_frame();
        EXPECT_EQ(g.g.mesa, 17);
        EXPECT_EQ(g.g.bolas, 0);
        g.goto_room(lobby);
        g.step_frame();
    }
}

}  // namespace

// Five tables mid-round, with taken holes, one-short highlights, run hints, random-bonus marks
// and each machine's own hints, written as PNG under the build folder (holedraw_shots/) so the
// pictures can be looked at (downscaled to a 540 x 1229 window, the labels must still read). The
// test checks that each taken hole shows its ball in the picture (against the same frame with the
// balls taken away); what each hole draws is tested on its own elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/hueco.h"
#include "core/landing.h"
#include "machines/poker/poker_cards.h"
#include "tests/support/harness.h"
#include "tests/support/png.h"
#include "tests/support/temp_dir.h"

#ifndef PINBALL_BUILD_DIR
// When the build does not define the folder, the pictures go under the current working directory.
#define PINBALL_BUILD_DIR "."
#endif

namespace {

// Searches the room's holes by id and returns null when none matches, which take() reports as a
// failure.
hueco* hole(test::harness& h, int idd) {
    for (hueco* x : h.each<hueco>())
        if (x->idd == idd) return x;
    return nullptr;
}

// A ball resting in the hole, as a landing leaves it.
void take(test::harness& h, int idd, int skin = 3) {
    // A taken hole has two parts: estado 1 on the hole itself, and a separate ball object at the
    // same position. shot() has to undo both to get its picture without balls.
    hueco* x = hole(h, idd);
    ASSERT_NE(x, nullptr) << idd;
    x->estado = 1;
    auto& s = h.game().create<estampa_pelotita>(x->x, x->y, x->depth - 1);
    s.temporal = skin;
    s.image_index = skin;
}

// The room name is also the name of the PNG file, so two scenes of one room would overwrite each
// other's picture. set_up runs once the room has been entered, because it looks up holes there.
struct scene {
    const char* room;
    std::function<void(test::harness&)> set_up;
};

// Takes two pictures of one game: the table as set up, which is kept, and the same table after its
// balls are removed. Comparing them at the ball positions shows that each ball was visible.
// Returns the path of the kept picture.
std::string shot(const scene& s) {
    test::harness h;
    h.start();
    h.g().tutorial_visto = 1;  // no first-visit tutorial over the table
    h.goto_room(s.room);
    h.run(2);
    s.set_up(h);
    // Run marks are set by the holes' step, so frames must pass between lighting the numbers and
    // taking the picture.
    h.run(12);
    const std::string dir = std::string(PINBALL_BUILD_DIR) + "/holedraw_shots";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + s.room + ".png";
    EXPECT_TRUE(h.screenshot(path));
    std::vector<std::pair<int, int>> taken;
    for (estampa_pelotita* b : h.each<estampa_pelotita>()) {
        // The centre has to be read before the ball is destroyed.
        taken.push_back(test::drawn_centre(*b));
        b->destroy();
    }
    // Without any ball the comparison below would have no position to check.
    EXPECT_FALSE(taken.empty()) << s.room;
    for (hueco* x : h.each<hueco>()) x->estado = 0;
    h.run(1);
    // The picture without balls is only needed for the comparison, so it goes to a temporary
    // folder and not next to the kept ones. The folder object must live until that picture has
    // been read.
    const test::temp_dir tmp{"holedraw_shot"};
    const std::string bare = (tmp.path / "bare.png").string();
    EXPECT_TRUE(h.screenshot(bare));
    test::expect_changed(test::read_png(bare), test::read_png(path), taken, std::string(s.room) + ": a ball in its hole", 30, 30);
    return path;
}

TEST(HoleScreenshots, FiveTablesMidRound) {
    const scene scenes[] = {
        {"Pinball_Monkey",
         [](test::harness& h) {
             auto& g = h.g();
             g.bolas = 3;
             // With 2, 3 and 4 lit and a run of four needed, numbers 1 and 5 are each one short,
             // so holes 1 and 5 get the run mark.
             for (int n : {2, 3, 4}) g.Numinic[n] = 1;
             g.fruta[4] = 3;
             g.fruta[7] = 3;
             for (int idd : {2, 3, 4}) take(h, idd, 1 + idd);
         }},
        {"Pinball_Cute",
         [](test::harness& h) {
             auto& g = h.g();
             g.bolas = 4;
             // Hole ids and numbers differ on this machine: hole 11 carries number 8, for example.
             // Lit 7 to 10 are one short of a run of five, which marks holes 6 and 21.
             for (int n : {7, 8, 9, 10}) g.Numinic[n] = 1;
             g.fruta[9] = 4;
             g.fruta[13] = 5;
             for (int idd : {7, 11, 17, 19}) take(h, idd, 8);
             hole(h, 12)->random_estado = 19;
             hole(h, 24)->random_estado = 18;
         }},
        {"Pinball_Rock",
         [](test::harness& h) {
             auto& g = h.g();
             g.bolas = 5;
             for (int n : {7, 8, 9, 10}) g.Numinic[n] = 1;
             g.fruta[1] = 7;
             g.fruta[9] = 5;
             g.Mini[1] = g.Mini[3] = 1;
             for (int i = 1; i <= 4; ++i) g.Grand[i] = g.Mayor[i] = 1;
             for (int idd : {7, 8, 9, 10, 1}) take(h, idd, 2);
             hole(h, 19)->random_estado = 20;
         }},
        {"Pinball_Halloween",
         [](test::harness& h) {
             // No numbers are lit here, since this machine has no run window. The taken holes 2, 5
             // and 10 are three of its four cyan ones.
             auto& g = h.g();
             g.bolas = 3;
             g.fruta[12] = 3;
             g.fruta[9] = 3;
             for (int idd : {2, 5, 10}) take(h, idd, 6);
             hole(h, 8)->random_estado = 18;
         }},
        {"Pinball_Metro",
         [](test::harness& h) {
             auto& g = h.g();
             g.bolas = 3;
             g.estilometro = 1;
             g.idmetro[2] = 1;
             // The idmetro entries set here and above, 2, 4 and 9, have the same indices as the
             // holes taken below.
             g.idmetro[4] = g.idmetro[9] = 1;
             g.fruta[1] = 4;
             for (int idd : {2, 4, 9}) take(h, idd, 5);
         }},
    };
    for (const scene& s : scenes) {
        const std::string path = shot(s);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

// The other tables' looks, with their own hints.
TEST(HoleScreenshots, TheOtherTables) {
    const scene scenes[] = {
        {"Pinball_Jungle",
         [](test::harness& h) {
             h.g().bolas = 2;
             h.g().fruta[5] = 3;
             for (int n : {6, 7, 8}) h.g().Numinic[n] = 1;
             for (int idd : {6, 7, 8}) take(h, idd, 3);
         }},
        {"Pinball_777",
         [](test::harness& h) {
             h.g().bolas = 2;
             h.g().fruta[9] = 3;
             // Holes 16 to 18 are taken, and the lit 12 to 14 mark the holes on either side of the
             // run: 11 (number 11) and 19 (number 15).
             for (int n : {12, 13, 14}) h.g().Numinic[n] = 1;
             for (int idd : {16, 17, 18}) take(h, idd, 1);
             hole(h, 3)->random_estado = 20;
         }},
        {"Pinball_Payaso",
         [](test::harness& h) {
             h.g().bolas = 4;
             h.g().fruta[10] = 5;
             for (int n : {2, 3, 4, 5}) h.g().Numinic[n] = 1;
             for (int idd : {2, 3, 4, 5}) take(h, idd, 4);
             hole(h, 14)->random_estado = 18;
         }},
        {"Pinball_Misterio",
         [](test::harness& h) {
             // A taken hole loses its label on this machine, so holes 1 and 2 show their balls
             // without one.
             h.g().bolas = 2;
             h.g().fruta[3] = 3;
             take(h, 1, 9);
             take(h, 2, 9);
         }},
        {"Pinball_Dracula",
         [](test::harness& h) {
             h.g().bolas = 2;
             h.g().regalo_dracula[3] = h.g().regalo_dracula[12] = h.g().regalo_dracula[18] = 1;
             h.g().fruta[7] = 4;
             take(h, 5, 1);
             take(h, 9, 1);
         }},
        {"Pinball_Poker",
         [](test::harness& h) {
             h.g().bolas = 3;
             // take() looks holes up by idd, but these are known by their card id in ide, so they
             // are filled by hand. The balls keep their default skin.
             for (hueco* x : h.each<hueco>())
                 if (x->ide == 1 || x->ide == 21 || x->ide == 24) {  // pijas A, 4, 3
                     x->estado = 1;
                     h.game().create<estampa_pelotita>(x->x, x->y, x->depth - 1);
                 }
             for (int id : {1, 21, 24}) poker_mark_card(h.g(), id);
         }},
        {"Pinball_Alien",
         [](test::harness& h) {
             h.g().bolas = 4;
             h.g().fruta[1] = 3;
             for (int n : {13, 14, 15}) h.g().Numinic[n] = 1;
             for (int idd : {17, 18, 19}) take(h, idd, 7);
         }},
        {"Pinball_Dinosaurs",
         [](test::harness& h) {
             h.g().bolas = 1;
             h.g().regalo_dracula[7] = h.g().regalo_dracula[16] = 1;
             h.g().fruta[3] = 4;
             take(h, 10, 6);
         }},
        {"Pinball_Carnaval",
         [](test::harness& h) {
             h.g().bolas = 2;
             h.g().fruta[5] = 3;
             h.g().fruta[6] = 5;
             take(h, 1, 2);
             take(h, 3, 2);
             // Writes every hole, so that hole 9 alone has the value 1.
             for (hueco* x : h.each<hueco>()) x->alarma_carnaval = x->idd == 9 ? 1 : 0;
         }},
    };
    for (const scene& s : scenes) {
        const std::string path = shot(s);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

}  // namespace

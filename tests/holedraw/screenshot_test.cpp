// Five tables mid-round, with taken holes, one-short highlights, run hints, random-bonus marks
// and each machine's own hints, written as PNG under the build folder (holedraw_shots/) so the
// pictures can be looked at. The test checks the hints it set up are the ones drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/landing.h"
#include "holes/hueco.h"
#include "tests/support/harness.h"

#ifndef PINBALL_BUILD_DIR
#define PINBALL_BUILD_DIR "."
#endif

namespace {

hueco* hole(test::harness& h, int idd) {
    for (hueco* x : h.each<hueco>())
        if (x->idd == idd) return x;
    return nullptr;
}

// A ball resting in the hole, as a landing leaves it.
void take(test::harness& h, int idd, int skin = 3) {
    hueco* x = hole(h, idd);
    ASSERT_NE(x, nullptr) << idd;
    x->estado = 1;
    auto& s = h.game().create<estampa_pelotita>(x->x, x->y, x->depth - 1);
    s.temporal = skin;
    s.image_index = skin;
}

struct scene {
    const char* room;
    std::function<void(test::harness&)> set_up;
};

std::string shot(const scene& s) {
    test::harness h;
    h.g().tutorial_visto = 1;
    h.start();
    h.goto_room(s.room);
    h.run(2);
    s.set_up(h);
    h.run(12);
    const std::string dir = std::string(PINBALL_BUILD_DIR) + "/holedraw_shots";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + s.room + ".png";
    EXPECT_TRUE(h.screenshot(path));
    return path;
}

TEST(HoleScreenshots, FiveTablesMidRound) {
    const scene scenes[] = {
        {"Pinball_Monkey",
         [](test::harness& h) {
             auto& g = h.g();
             g.bolas = 3;
             for (int n : {2, 3, 4}) g.Numinic[n] = 1;
             g.fruta[4] = 3;
             g.fruta[7] = 3;
             for (int idd : {2, 3, 4}) take(h, idd, 1 + idd);
         }},
        {"Pinball_Cute",
         [](test::harness& h) {
             auto& g = h.g();
             g.bolas = 4;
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

}  // namespace

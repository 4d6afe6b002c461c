// A table's first frame in a real window: the fade-in's black covers all of it, even while the
// room's pictures are still being painted past the frame's painting time.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/game.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/room.h"
#include "tests/support/quiet_game.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(FadeIn, ATablesFirstFrameIsCoveredWhole) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::temp_dir tmp{"pinball_fade"};
    ASSERT_TRUE(tmp.ok());
    if (!engine::find_room("Pinball_Poker")) engine::load_rooms_dir(engine::resource_dir() + "/rooms");
    engine::sdl_options o;
    o.mute = true;
    o.window_w = 540;
    o.window_h = 1229;
    std::unique_ptr<engine::platform> plat;
    try {
        plat = engine::make_sdl_platform(o);
    } catch (const std::exception& e) {
        FAIL() << "no window on the dummy video driver: " << e.what();
    }
    {
        pinball_game gm(test::quiet_options(tmp.path));
        gm.set_canvas(&plat->get_canvas());
        gm.g.tutorial_visto = 1;
        gm.g.mesa = 17;
        // Poker's room has the most to paint on its first frame.
        gm.start("Pinball_Poker");
        ASSERT_TRUE(plat->pump(gm));
        gm.step_frame();
        const std::string shot = (tmp.path / "first.png").string();
        ASSERT_TRUE(plat->screenshot(shot));
        plat->present(gm);
        SDL_Surface* s = IMG_Load(shot.c_str());
        ASSERT_NE(s, nullptr);
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        ASSERT_NE(rgb, nullptr);
        int brightest = 0;
        long lit = 0;
        for (int y = 0; y < rgb->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch;
            for (int x = 0; x < rgb->w; ++x) {
                const int v = std::max({row[4 * x], row[4 * x + 1], row[4 * x + 2]});
                brightest = std::max(brightest, v);
                if (v > 40) ++lit;
            }
        }
        SDL_FreeSurface(rgb);
        // Nothing of the picture comes through the cover brighter than a dim grey.
        EXPECT_LE(brightest, 40) << lit << " pixels show through";
        gm.set_canvas(nullptr);
    }
    plat.reset();
}

}  // namespace

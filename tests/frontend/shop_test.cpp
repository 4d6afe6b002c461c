// The ball-skin shop and the forty skins.
#include <cmath>
#include <set>

#include "core/ball.h"
#include "frontend/ball_skins.h"
#include "front_fixture.h"

namespace front_test {
namespace {

using shop = front;

// The preview can show the same frame as a skin on sale, so prueba has to be checked too: 0 marks
// a skin to pick, 1 the preview. Without that check a tap could land on the preview.
bolitas_comprar* skin_button(test::harness& h, int frame) {
    for (bolitas_comprar* b : h.each<bolitas_comprar>())
        if (b->prueba == 0 && static_cast<int>(b->image_index) == frame) return b;
    return nullptr;
}
bolitas_comprar* preview(test::harness& h) {
    for (bolitas_comprar* b : h.each<bolitas_comprar>())
        if (b->prueba == 1) return b;
    return nullptr;
}

TEST_F(shop, forty_skins_and_a_preview) {
    boot();
    h->goto_room("Tienda");
    h->run(1);
    EXPECT_EQ(h->count<bolitas_comprar>(), 41);
    std::set<int> frames;
    for (bolitas_comprar* b : h->each<bolitas_comprar>())
        if (b->prueba == 0) {
            frames.insert(static_cast<int>(b->image_index));
            EXPECT_DOUBLE_EQ(b->image_xscale, bolitas_comprar::rest_scale);
        }
    // The set drops duplicates, so 40 entries with lowest 0 and highest 39 mean that no frame from
    // 0 to 39 is missing.
    EXPECT_EQ(frames.size(), 40u);
    EXPECT_EQ(*frames.begin(), 0);
    EXPECT_EQ(*frames.rbegin(), 39);
    ASSERT_NE(preview(*h), nullptr);
    EXPECT_DOUBLE_EQ(preview(*h)->image_xscale, bolitas_comprar::preview_scale);
    EXPECT_DOUBLE_EQ(g().mesa, 1);
}

TEST_F(shop, a_tap_picks_and_saves_the_skin_at_once_and_costs_nothing) {
    boot();
    h->goto_room("Tienda");
    h->run(1);
    const double saldo = g().saldo;
    bolitas_comprar* b = skin_button(*h, 7);
    ASSERT_NE(b, nullptr);
    // Press and release are sent separately so that the held size can be read in between; the skin
    // is picked on the release.
    h->press(b->x, b->y);
    EXPECT_DOUBLE_EQ(b->image_xscale, bolitas_comprar::held_scale);
    h->release(b->x, b->y);
    EXPECT_DOUBLE_EQ(g().pelotitaskin, 7);
    // No frame is run after the release, so the save must happen within it and not at some later
    // point.
    EXPECT_DOUBLE_EQ(saved("save1", "pelotitaskin", -1), 7);
    EXPECT_DOUBLE_EQ(b->image_xscale, bolitas_comprar::rest_scale);
    EXPECT_DOUBLE_EQ(preview(*h)->image_index, 7);
    EXPECT_DOUBLE_EQ(g().saldo, saldo);
    // The preview only saves the same skin again.
    h->tap(preview(*h)->x, preview(*h)->y);
    EXPECT_DOUBLE_EQ(g().pelotitaskin, 7);
}

TEST_F(shop, a_dialog_blocks_the_skins_the_ranking_does_not) {
    boot();
    h->goto_room("Tienda");
    open_modal_reward("AVISO", "texto", "");
    h->tap(skin_button(*h, 3)->x, skin_button(*h, 3)->y);
    // 0 is the skin in use before any choice, so the tap on skin 3 changed nothing.
    EXPECT_DOUBLE_EQ(g().pelotitaskin, 0);
    for (auto* d : h->each<obj_modal_reward>()) d->destroy();
    create_named("obj_ranking");
    h->tap(skin_button(*h, 3)->x, skin_button(*h, 3)->y);
    EXPECT_DOUBLE_EQ(g().pelotitaskin, 3);
    // The overlay may have closed itself on the tap: found again, not read through a pointer.
    for (engine::instance* r : h->game().each_named("obj_ranking")) r->destroy();
}

TEST_F(shop, the_chosen_skin_survives_a_restart_and_rides_the_next_ball) {
    // Keeps the files on disk when the first harness is destroyed, so that the second one can
    // start from them.
    opt.keep_storage = true;
    boot();
    h->goto_room("Tienda");
    h->tap(skin_button(*h, 7)->x, skin_button(*h, 7)->y);
    // Copied before the reset, because the harness that knows the path is gone afterwards.
    const std::string dir = h->storage_dir();
    h.reset();

    opt.storage_dir = dir;
    opt.keep_storage = false;
    boot();
    EXPECT_DOUBLE_EQ(g().pelotitaskin, 7);
    g().tutorial_visto = 1;
    h->goto_room("Pinball_Monkey");
    h->run(3);
    // Marks the dispenser as ready by hand, so that a ball appears within the 30 frames allowed
    // below.
    for (engine::instance* d : game().each_named("disepensador")) d->set_field("preparado", 1);
    ASSERT_TRUE(h->run_until([&] { return h->count<ball>() > 0; }, 30));
    EXPECT_DOUBLE_EQ(h->first<ball>()->image_index, 7);
}

// Every skin must look like itself: no two frames alike, and each one a ball, not a blank.
TEST(ball_skins, forty_distinct_skins) {
    std::vector<engine::image> imgs;
    for (int f = 0; f < ball_skin_count; ++f) {
        engine::image im(60, 60, 1.0);
        im.clear();
        paint_ball_skin(im, f);
        imgs.push_back(std::move(im));
    }
    for (int f = 0; f < ball_skin_count; ++f) {
        // A disc of radius 28 covers about 2463 pixels, so more than 2000 nearly opaque ones rule
        // out a blank or a mostly empty picture while leaving room for soft edges.
        int opaque = 0;
        for (const auto& p : imgs[static_cast<std::size_t>(f)].pixels()) opaque += p.a > 200;
        EXPECT_GT(opaque, 2000) << ball_skin_name(f);  // most of the 28-pixel disc
        EXPECT_EQ(imgs[static_cast<std::size_t>(f)].at(1, 1).a, 0) << ball_skin_name(f);  // round, not square
    }
    // Starting b at a + 1 compares each pair once and no skin with itself: 40 * 39 / 2 = 780
    // pairs.
    for (int a = 0; a < ball_skin_count; ++a)
        for (int b = a + 1; b < ball_skin_count; ++b) {
            // Sums the red, green and blue differences and averages them over the whole 60x60
            // picture. Corners that are blank in both add nothing, so an average of 12 asks for
            // about 17.5 per pixel inside the disc (12 * 3600 / 2463).
            double diff = 0;
            const auto& pa = imgs[static_cast<std::size_t>(a)].pixels();
            const auto& pb = imgs[static_cast<std::size_t>(b)].pixels();
            for (std::size_t i = 0; i < pa.size(); ++i)
                diff += std::abs(pa[i].r - pb[i].r) + std::abs(pa[i].g - pb[i].g) + std::abs(pa[i].b - pb[i].b);
            diff /= static_cast<double>(pa.size());
            EXPECT_GT(diff, 12) << ball_skin_name(a) << " and " << ball_skin_name(b) << " look alike";
        }
    std::set<std::string_view> names;
    for (int f = 0; f < ball_skin_count; ++f) names.insert(ball_skin_name(f));
    EXPECT_EQ(names.size(), 40u);
    // An index past the last skin wraps round, so 40 gives the name of skin 0.
    EXPECT_EQ(ball_skin_name(40), ball_skin_name(0));
}

TEST(ball_skins, the_ball_sprite_keeps_its_size_mask_and_frames) {
    const engine::sprite_def* s = engine::find_sprite("sball");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 60);
    EXPECT_EQ(s->height, 60);
    // One frame per skin: the chosen skin number is used directly as the ball's image_index.
    EXPECT_EQ(s->frames, 40);
    EXPECT_EQ(s->mask, engine::mask_shape::circle);
    // Half the sprite's width, so the collision circle reaches its edges and is slightly larger
    // than the painted disc of 28.
    EXPECT_DOUBLE_EQ(s->radius, 30);
}

}  // namespace
}  // namespace front_test

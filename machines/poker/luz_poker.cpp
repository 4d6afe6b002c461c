/*
 * Drives each lamp through `image_alpha`, which serves as both its lit state and its opacity.
 * Alarm 0 copies the card state into it and rearms itself, the step overwrites it with random
 * values during the jingle, and the round-start hook sets it to zero. Drawing only reads it.
 */
#include "machines/poker/luz_poker.h"

#include "core/game.h"
#include "core/round_services.h"
#include "machines/poker/poker_card_art.h"
#include "machines/poker/poker_cards.h"
#include "resources/art_kit.h"

ENGINE_REGISTER_OBJECT(luz_poker)

namespace {
// A round start puts every card lamp out.
[[maybe_unused]] const bool plugged = [] {
    // Only the opacity is cleared, not the alarm, so the next refresh lights the lamp again if its
    // card is still held.
    services().card_lights_off = [](pinball_game& game) {
        for (luz_poker* l : game.each<luz_poker>()) l->image_alpha = 0;
    };
    return true;
}();
}  // namespace

namespace {

// One frame per card id (frame 0 a card back), each the lit card with its glow around it.
constexpr double glow = 12;
// The sprite is 12 larger than the card on each side to make room for the glow. Its origin is the
// middle, so x and y give the card's centre.
const engine::sprite_def& lamp_sprite = engine::register_sprite(art::sprite(
    "s_luz_poker", static_cast<int>(poker_lamp_w + 2 * glow), static_cast<int>(poker_lamp_h + 2 * glow),
    poker_lamp_w / 2 + glow, poker_lamp_h / 2 + glow, 54, "TG_Tableros", engine::mask_shape::none,
    [](engine::image& img, int frame) { paint_poker_card(img, glow, glow, poker_lamp_w, poker_lamp_h, frame, card_look::lit); }));

}  // namespace

bool poker_card_held(const globals& g, int id) {
    const poker_card* c = poker_card_of(id);
    // An id without a card counts as not held.
    if (!c) return false;
    if (c->is_joker) return g.joker == 1;
    return poker_card_flag(g, c->suit, c->rank) == 1;
}

void luz_poker::on_create() {
    sprite_index = &lamp_sprite;
    image_speed = 0;
    image_alpha = 0;
    alarm[0] = first_refresh;
}

void luz_poker::on_alarm(int n) {
    if (n != 0) return;
    const int id = static_cast<int>(ide);
    // Comparing with the truncated id keeps a fractional `ide` dark: 12.5 becomes 12, which
    // differs.
    image_alpha = id == ide && poker_card_held(game().g, id) ? 1 : 0;
    alarm[0] = refresh_every;
}

void luz_poker::on_step() {
    auto& gm = game();
    if (!gm.audio.is_playing("aregalo")) return;
    image_alpha = static_cast<double>(gm.rng.irandom(1));
    // Set again on each frame of the jingle, this alarm cannot run out until the sound stops, so a
    // refresh does not interrupt the flicker.
    alarm[0] = after_jingle;
}

void luz_poker::on_draw(engine::canvas& c) {
    if (image_alpha <= 0) return;
    const int id = static_cast<int>(ide);
    // An id outside 1..53 falls back to frame 0, the card back.
    c.sprite(sprite_index, id >= 1 && id <= 53 ? id : 0, x, y, image_xscale, image_yscale, 0, engine::c_white, image_alpha);
}

void luz_poker::fields(engine::field_visitor& v) { v.num("ide", ide); }

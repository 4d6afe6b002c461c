/*
 * Turns the held cards into a result list and then into the text drawn over the table. An alarm
 * that rearms itself refills `premio` in the shared globals, and each step rebuilds `mano` from
 * it, so the text follows the latest judgement. A second alarm, not armed here, passes the game on
 * to the payout.
 */
#include "machines/poker/controles.h"

#include <algorithm>

#include "core/ads_loader.h"
#include "core/game.h"
#include "machines/poker/poker_hands.h"
#include "machines/poker/poker_payout.h"

ENGINE_REGISTER_OBJECT(controles)

namespace {

[[maybe_unused]] const engine::font_registrar hand_font{engine::font_def{poker_hand_font, "DejaVuSans-Bold.ttf", 64}};

constexpr double text_span = 1200, smallest = 0.85, largest = 1.5;
constexpr int red = engine::c_red;

enum alarm_no { judge = 0, pay = 1 };

}  // namespace

double poker_hand_text_scale(double width) {
    // The negated test also catches NaN, and an empty text never reaches the division. Otherwise a
    // width of 1000 gives 1.2, while 2000 gives 0.6 and is raised to 0.85.
    if (!(width > 0)) return largest;
    return std::clamp(text_span / width, smallest, largest);
}

void controles::on_create() {
    auto& g = game().g;
    alarm[judge] = first_judgement;
    g.reward_pending = std::string();  // a reward still waiting from elsewhere is dropped
    // The next menu room creates the banner anew instead of only showing it.
    g.banner_visible = false;
    mano = poker_hand_text(g.premio);
}

void controles::on_alarm(int n) {
    auto& gm = game();
    if (n == judge) {
        // The list is cleared before judging so that no result from the previous judgement stays
        // in it.
        gm.g.premio.fill(0);
        if (gm.g.joker == 0)
            Premios(gm.g);
        else
            Premios_Joker(gm.g);
        alarm[judge] = judgement_every;
    } else if (n == pay) {
        poker_pay_hand(gm);
    }
}

void controles::on_step() { mano = poker_hand_text(game().g.premio); }

void controles::on_draw(engine::canvas& c) {
    const engine::draw_state saved = c.state;
    c.state.font = poker_hand_font;
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    // Measuring has to follow the font change above, since the width depends on the font. The
    // cached scale is reused until the text changes.
    if (mano != measured_) {
        measured_ = mano;
        scale_ = poker_hand_text_scale(c.text_width(mano));
    }
    // A dark drop under the red letters, so they read on the green cloth.
    c.text(text_x + 5, text_y + 6, mano, scale_, scale_, 0, engine::c_black, 0.7);
    c.text(text_x, text_y, mano, scale_, scale_, 0, red, 1);
    // The font and alignment are put back so that later drawing on this canvas is not affected.
    c.state = saved;
}

void controles::on_ad(const engine::ad_event& e) {
    if (e.kind == engine::ad_callback::reward_earned) scr_admob_grant_reward(game(), reward_grantor::poker_controller);
}

void controles::fields(engine::field_visitor& v) { v.text("mano", mano); }

// The Poker table's own art over its background: the felt board under the card lamps, where every
// dark lamp shows its card dimmed, the display plate behind the hand text, and beside every card
// hole the card it catches, so that a glowing hole can be read at a glance.
#include <algorithm>
#include <string>
#include <variant>

#include "machines/poker/controles.h"
#include "machines/poker/poker_card_art.h"
#include "tables/art_kit.h"
#include "tables/background_art.h"

namespace {

using engine::rgb;
using engine::rgba;
namespace kit = tables::kit;

int ide_of(const engine::placed_instance& p) {
    for (const auto& [name, v] : p.fields)
        if (name == "ide" && std::holds_alternative<double>(v)) return static_cast<int>(std::get<double>(v));
    return 0;
}

void paint(engine::image& img, const engine::room_def& room) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const auto& p : room.instances) {
        if (p.object != "luz_poker") continue;
        left = std::min(left, p.x - poker_lamp_w / 2);
        right = std::max(right, p.x + poker_lamp_w / 2);
        top = std::min(top, p.y - poker_lamp_h / 2);
        bottom = std::max(bottom, p.y + poker_lamp_h / 2);
    }
    // The hand display: a dark glass the red hand text stands on.
    const double dy = controles::text_y;
    img.fill_round_rect(96, dy - 52, 1308, 104, 26, rgba{0, 0, 0, 120});
    img.fill_round_rect(100, dy - 56, 1300, 104, 26, rgb(24, 6, 8));
    img.vertical_gradient(104, dy - 52, 1292, 40, rgba{255, 255, 255, 22}, rgba{255, 255, 255, 0});
    img.stroke_round_rect(100, dy - 56, 1300, 104, 26, 4, rgb(210, 170, 80));
    if (right > left) {
        const double m = 16;
        kit::bevel_panel(img, left - m, top - m, right - left + 2 * m, bottom - top + 2 * m, 22, rgb(10, 60, 28),
                         rgb(150, 110, 40), 6);
        for (const auto& p : room.instances)
            if (p.object == "luz_poker")
                paint_poker_card(img, p.x - poker_lamp_w / 2, p.y - poker_lamp_h / 2, poker_lamp_w, poker_lamp_h,
                                 ide_of(p), card_look::dark);
        // The second lamps of the bonus cards stand in a row of their own: name it.
        double bx = 1e9, by = 0;
        for (const auto& p : room.instances)
            if (p.object == "luz_poker" && p.y < top + poker_lamp_h && ide_of(p) != 27 && p.x < bx) {
                bx = p.x;
                by = p.y;
            }
        if (bx < 1e9)
            img.text(bx - poker_lamp_w / 2 - 24, by, "BONUS", "fondo_titulo", 50, rgb(250, 214, 100), 2, 1, 3,
                     rgba{40, 20, 0, 255});
    }
    for (const auto& p : room.instances)
        if (p.object == "hueco")
            paint_poker_card(img, p.x - poker_tag_w / 2, p.y - poker_tag_rise - poker_tag_h / 2, poker_tag_w,
                             poker_tag_h, ide_of(p), card_look::tag);
}

[[maybe_unused]] const bool registered = [] {
    tables::register_room_art("Pinball_Poker", paint);
    return true;
}();

}  // namespace

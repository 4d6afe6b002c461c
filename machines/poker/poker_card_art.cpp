#include "machines/poker/poker_card_art.h"

#include <algorithm>
#include <string>

#include "engine/resources.h"
#include "machines/poker/poker_cards.h"
#include "tables/art_kit.h"

namespace {

using engine::rgb;
using engine::rgba;
using engine::with_alpha;
namespace kit = tables::kit;

[[maybe_unused]] const engine::font_registrar card_font{engine::font_def{std::string(poker_card_font), "DejaVuSansCondensed-Bold.ttf", 40}};

std::string rank_text(int rank) {
    switch (rank) {
        case 1: return "A";
        case 10: return "10";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(rank);
    }
}

bool red_suit(int suit) { return suit == 2 || suit == 4; }

void suit_mark(engine::image& img, int suit, double cx, double cy, double s, rgba c) {
    switch (suit) {
        case 1: kit::spade(img, cx, cy, s, c); break;
        case 2: kit::heart(img, cx, cy, s, c); break;
        case 3: kit::club(img, cx, cy, s, c); break;
        default: kit::diamond(img, cx, cy, s, c); break;
    }
}

// The joker: "JK" on top, a jester's star under it.
void joker_face(engine::image& img, double x, double y, double w, double h, rgba ink, rgba red, rgba gold) {
    const double cx = x + w / 2, sy = y + h * 0.7, outer = std::min(w * 0.34, h * 0.24);
    img.text(cx, y + h * 0.28, "JK", poker_card_font, poker_rank_size(h, "JK"), red, 1, 1);
    img.fill_polygon(kit::star(cx, sy, outer, outer * 0.44, 5, 90), gold);
    kit::polyline(img, kit::star(cx, sy, outer, outer * 0.44, 5, 90), 1.5, ink, true);
    img.fill_circle(cx, sy, outer * 0.24, red);
}

}  // namespace

double poker_rank_size(double h, std::string_view rank) {
    // Two letters take a little less of the card's height, so they still fit its width.
    return std::max(poker_legible_text + 0.5, h * (rank.size() > 1 ? 0.46 : 0.52));
}

void paint_poker_card(engine::image& img, double x, double y, double w, double h, int id, card_look look) {
    const poker_card* card = poker_card_of(id);
    const bool lit = look == card_look::lit, dark = look == card_look::dark;
    const double r = w * 0.12;
    const rgba gold = rgb(250, 210, 90);
    if (lit) {
        // The glow of a held card reaches past its edge.
        for (int i = 4; i >= 1; --i)
            img.fill_round_rect(x - i * 2.5, y - i * 2.5, w + i * 5, h + i * 5, r + i * 2.5, with_alpha(gold, 70));
    } else {
        img.fill_round_rect(x + 3, y + 4, w, h, r, rgba{0, 0, 0, 110});
    }
    // A dark lamp's card: dim felt-grey, its rank and suit still standing out from it (3.5:1 for
    // the red ones); a lit one: white paper in a gold frame.
    const rgba paper = lit ? rgb(255, 253, 244) : dark ? rgb(132, 146, 136) : rgb(244, 240, 226);
    const rgba ink = dark ? rgb(16, 22, 18) : rgb(20, 20, 28);
    const rgba red = dark ? rgb(120, 10, 20) : rgb(214, 20, 36);
    img.fill_round_rect(x, y, w, h, r, paper);
    img.stroke_round_rect(x, y, w, h, r, lit ? 4 : 1.5, lit ? gold : rgb(90, 80, 60));
    if (!card) {
        img.fill_round_rect(x + w * 0.12, y + h * 0.1, w * 0.76, h * 0.8, r * 0.6, rgb(150, 24, 30));
        return;
    }
    if (card->is_joker) {
        joker_face(img, x, y, w, h, ink, red, dark ? rgb(130, 110, 50) : gold);
        return;
    }
    const rgba c = red_suit(card->suit) ? red : ink;
    // Rank large at the top, the suit under it: both read at a glance from a phone's distance.
    const std::string rank = rank_text(card->rank);
    img.text(x + w / 2, y + h * 0.28, rank, poker_card_font, poker_rank_size(h, rank), c, 1, 1);
    suit_mark(img, card->suit, x + w / 2, y + h * 0.7, std::min(w * 0.62, h * 0.42), c);
    if (card->bonus && look != card_look::tag) {
        img.fill_circle(x + w * 0.84, y + h * 0.1, w * 0.09, dark ? rgb(120, 100, 40) : gold);
    }
}

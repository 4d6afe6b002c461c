// The room of the card board, reached with --room only: its start sets machine 12; its backdrop
// shows the pay table under the marker's rows and the card faces under the board's lamps, and
// every hole shows its card.
#include <string>

#include "core/game.h"
#include "core/hueco.h"
#include "dormant/card_board/card_board.h"
#include "dormant/dormant_art.h"
#include "machines/poker/poker_card_art.h"
#include "tables/machine_rooms.h"
#include "tables/room_ids.h"

namespace {

constexpr int room_w = 1700, room_h = 3860;
constexpr double row_w = 400, row_h = 74;

const char* hand_name(int flag) {
    switch (flag) {
        case 10: return "BONO: 5 CARTAS";
        case 1: return "10 J Q K A";
        case 2: return "CON COMODÍN";
        case 3: return "ESCALERA COLOR";
        case 4: return "PÓKER";
        case 5: return "FULL";
        case 6: return "COLOR";
        case 7: return "ESCALERA";
        case 8: return "TRÍO";
        case 9: return "DOBLE PAREJA";
        default: return "";
    }
}

void paint_backdrop(engine::image& img) {
    using engine::rgb;
    dormant_art::felt(img, room_w, room_h, rgb(10, 70, 40), rgb(4, 40, 26));
    // the pay table: a dark board behind its rows, each row a plate with the hand and its pay
    img.fill_round_rect(50, 650, 1470, 510, 26, rgb(20, 10, 8, 220));
    img.stroke_round_rect(50, 650, 1470, 510, 26, 5, rgb(212, 170, 60));
    img.text(800, 688, "CARTAS  -  TABLA DE PREMIOS", dormant_art::title_font, 40, rgb(255, 220, 120), 1, 1, 3, rgb(0, 0, 0));
    for (const card_board::hand_row& r : card_board::pay_table()) {
        const bool bonus = r.flag == 10;
        const double w = bonus ? 380 : row_w, h = bonus ? 150 : row_h;
        const double x = r.x - w / 2, y = r.y - h / 2;
        img.fill_round_rect(x, y, w, h, 14, bonus ? rgb(120, 20, 30) : rgb(30, 30, 70));
        img.stroke_round_rect(x, y, w, h, 14, 2, rgb(255, 225, 140, 150));
        const std::string pay = std::to_string(static_cast<int>(r.pay)) + " x";
        if (bonus) {
            img.text(r.x, r.y - 30, hand_name(r.flag), dormant_art::title_font, 34, rgb(255, 240, 200), 1, 1, 2,
                     rgb(0, 0, 0));
            img.text(r.x, r.y + 30, pay, dormant_art::title_font, 60, rgb(255, 214, 90), 1, 1, 3, rgb(60, 20, 0));
        } else {
            img.text(x + 16, r.y, hand_name(r.flag), dormant_art::title_font, 22, rgb(255, 255, 255), 0, 1, 2,
                     rgb(0, 0, 0));
            // the lane's gate stands over the right end of the right-hand rows
            const double pay_x = r.x > room_w / 2.0 ? x + w - 80 : x + w - 16;
            img.text(pay_x, r.y, pay, dormant_art::title_font, 34, rgb(255, 214, 90), 2, 1, 2, rgb(0, 0, 0));
        }
    }
}

const engine::sprite_def& backdrop = engine::register_sprite(
    dormant_art::room_picture("s_Mesa_Cartas", room_w, room_h, paint_backdrop));

// The hole's card, one frame per card id, a little larger than the lamps' cards.
constexpr double card_w = 78, card_h = 112;
const engine::sprite_def& hole_card = engine::register_sprite(art::sprite(
    "s_carta_cartas", 100, 134, 50, 67, 54, dormant_art::group, engine::mask_shape::none,
    [](engine::image& img, int frame) { paint_poker_card(img, 11, 11, card_w, card_h, frame, card_look::lit); }));

// The board's lamps: frame 0 a card's gold rim (the card face lies under it, in the backdrop's
// lamp row), frame 7 its lit glow.
constexpr double lamp_w = 62, lamp_h = 86;
const engine::sprite_def& lamp = engine::register_sprite(art::sprite(
    "s_tablero_cartas", 76, 100, 38, 50, 8, dormant_art::group, engine::mask_shape::none,
    [](engine::image& img, int frame) {
        using engine::rgb;
        if (frame == 0) img.stroke_round_rect(7, 7, lamp_w, lamp_h, 8, 3, rgb(212, 170, 60));
        if (frame == 7) img.fill_round_rect(3, 3, lamp_w + 8, lamp_h + 8, 10, rgb(255, 255, 255, 150));
    }));

// The marker: frame 7 a glowing gold frame round one pay-table row.
const engine::sprite_def& marker = engine::register_sprite(art::sprite(
    "s_poker_premio_jaja", 440, 170, 220, 85, 8, dormant_art::group, engine::mask_shape::none,
    [](engine::image& img, int frame) {
        using engine::rgb;
        if (frame != 7) return;
        img.stroke_round_rect(10, 40, 420, 90, 18, 8, rgb(255, 220, 60));
        img.stroke_round_rect(4, 34, 432, 102, 22, 3, rgb(255, 255, 200, 160));
    }));

}  // namespace

// The backdrop, the card faces under the lamps and every hole's card (the holes draw nothing on
// this machine).
class fondo_cartas : public engine::instance {
    ENGINE_OBJECT(fondo_cartas)
public:
    dormant_art::pin_layer pins;
    void on_draw(engine::canvas& c) override {
        auto& gm = game();
        c.sprite(&backdrop, 0, 0, 0, 1, 1, 0, engine::c_white, 1);
        for (engine::instance* l : gm.all_instances())
            if (l->object_name() == "tablero") {
                const int k = static_cast<int>(l->get_field("idd").value_or(0));
                const int card = k >= 1 && k <= 53 ? k : (k >= 54 && k <= 58 ? bonus_card(k) : 0);
                c.sprite(&hole_card, card, l->x, l->y, lamp_w / card_w, lamp_h / card_h, 0, engine::c_white,
                         k >= 1 && k <= 59 ? 1 : 0.4);
            }
        pins.draw(gm, c);
        for (hueco* h : gm.each<hueco>()) {
            const int n = static_cast<int>(h->idd);
            c.sprite(&hole_card, n >= 1 && n <= 53 ? n : 0, h->x, h->y - 4, 1, 1, 0, engine::c_white, 1);
        }
    }
    // The bonus counters 54..58 show the card that raises them.
    static int bonus_card(int k) {
        constexpr int holes[5] = {9, 33, 12, 36, 15};
        return holes[k - 54];
    }
};
ENGINE_REGISTER_OBJECT(fondo_cartas)

namespace {

const tables::machine_room& room() {
    static const tables::machine_room m = [] {
        tables::machine_room r;
        r.room = "Pinball_Cartas";
        r.mesa = 12;
        r.pieces = {"palanca", "disepensador", "fondos_500", "deco_08", "poker_premio_jaja"};
        return r;
    }();
    return m;
}

const bool registered = [] {
    engine::register_room_code("Pinball_Cartas", [](engine::runtime&) { tables::start_machine_room(game(), room()); });
    return true;
}();

}  // namespace

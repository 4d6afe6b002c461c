// The Payaso table's lamps: its boards, where they stand and what they pay.
#include "tables/lamp_builder.h"

namespace {

using namespace tables;
using namespace tables::lamp_kit;

lamp_room payaso() {
    lamp_room r = make("Pinball_Payaso", "payaso");
    builder b(r);
    b.lines(56, 318, "LÍNEAS", "l", nine_lines(slot_pays, true));
    b.multiplier(700, 400);
    row_spec ten = ladder(10, range(45, 50), 10);
    ten.payout = "MULTI x10";
    b.lines(470, 486, "LÍNEA DEL MULTIPLICADOR", "l", {ten}, badge_w, 152);
    b.numbers(470, 594, 8, 52, "luz_pinball_v2", "n", 0.8);
    b.finish();
    return r;
}

const lamp_room_registrar registered{payaso()};

}  // namespace

// The 777 table's lamps: its boards, where they stand and what they pay.
#include "tables/lamp_builder.h"

namespace {

using namespace tables;
using namespace tables::lamp_kit;

lamp_room slots() {
    lamp_room r = make("Pinball_777", "777", 1.1);
    builder b(r);
    b.lines(136, 304, "LÍNEAS", "l", nine_lines(slot_pays, true));
    b.numbers(618, 400, 4, 62, "luz_pinball_v2", "n");
    b.finish();
    return r;
}

const lamp_room_registrar registered{slots()};

}  // namespace

// The Halloween table's lamps: its boards, where they stand and what they pay.
#include "tables/lamp_builder.h"

namespace {

using namespace tables;
using namespace tables::lamp_kit;

lamp_room halloween() {
    lamp_room r = make("Pinball_Halloween", "halloween", 1.1);
    builder b(r);
    b.lines(70, 304, "LÍNEAS", "l", nine_lines(plain_pays, true));
    // Lines 11..14: line 12 takes ids 51..54 and line 11 55..58.
    b.lines(540, 440, "ESPECIALES", "l",
            {ladder(11, range(55, 58), 20), ladder(12, range(51, 54), 10), ladder(13, range(59, 62), 30),
             ladder(14, range(63, 66), 40)});
    b.finish();
    return r;
}

const lamp_room_registrar registered{halloween()};

}  // namespace

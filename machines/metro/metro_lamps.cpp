// The Metro table's lamps: its boards, where they stand and what they pay.
#include "tables/lamp_builder.h"

namespace {

using namespace tables;
using namespace tables::lamp_kit;

// Metro: the four route panels stand side by side in the middle of the band (x 364 to 836, the
// x of each follows the round's route set), so the nine lines share one board on their left and
// line 9's copy stands on end at their right.
lamp_room metro() {
    lamp_room r = make("Pinball_Metro", "metro", 0.85);
    builder b(r);
    b.lines(46, 300, "LÍNEAS", "l", nine_lines(slot_pays, true), badge_w, 67, 44);
    b.column(848, 626, "l", general_line(9, 50, false));
    b.finish();
    return r;
}

const lamp_room_registrar registered{metro()};

}  // namespace

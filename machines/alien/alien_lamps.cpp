// The Alien table's lamps: its boards, where they stand and what they pay.
#include "tables/lamp_builder.h"

namespace {

using namespace tables;
using namespace tables::lamp_kit;

lamp_room alien() {
    lamp_room r = make("Pinball_Alien", "alien", 1.15);
    builder b(r);
    b.numbers(70, 300, 4, 62, "numero_detect", "nim");
    b.lines(70, 660, "LÍNEA", "l", {general_line(1, 50, false)});
    b.runs(520, 320, {"x1", "x2", "x4", "x8", "x16", "x32", "x64", "x128"});
    b.finish();
    return r;
}

const lamp_room_registrar registered{alien()};

}  // namespace

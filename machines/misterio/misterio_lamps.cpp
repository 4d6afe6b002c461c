// The Misterio table's lamps: its boards, where they stand and what they pay.
#include "tables/lamp_builder.h"

namespace {

using namespace tables;
using namespace tables::lamp_kit;

lamp_room misterio() {
    lamp_room r = make("Pinball_Misterio", "misterio", 1.4);
    builder b(r);
    constexpr int pays[5] = {5, 10, 15, 25, 50};
    std::vector<row_spec> rows;
    for (int k = 1; k <= 5; ++k) rows.push_back(general_line(k, pays[k - 1], false));
    b.lines(290, 368, "LÍNEAS", "l", rows);
    b.finish();
    return r;
}

const lamp_room_registrar registered{misterio()};

}  // namespace

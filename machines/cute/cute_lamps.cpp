// The Cute table's lamps: its boards, where they stand and what they pay.
#include "tables/lamp_builder.h"

namespace {

using namespace tables;
using namespace tables::lamp_kit;

lamp_room cute() {
    lamp_room r = make("Pinball_Cute", "cute");
    builder b(r);
    constexpr int pays[12] = {1, 2, 4, 6, 8, 10, 15, 20, 30, 40, 50, 80};
    std::vector<row_spec> left, right;
    for (int k = 1; k <= 12; ++k) (k <= 6 ? left : right).push_back(ladder(k, range(5 * k - 4, 5 * k), pays[k - 1]));
    b.lines(50, 292, "LÍNEAS", "c", left);
    b.lines(545, 326, "LÍNEAS", "c", right);
    b.lines(50, 652, "LÍNEA 13", "c", {ladder(13, range(61, 66), 90)});
    b.numbers(500, 690, 8, 48, "luz_pinball_v2", "n", 0.76);
    b.finish();
    return r;
}

const lamp_room_registrar registered{cute()};

// Its `c` lamps: twelve lines of five, line 13 of six.
const selector_ladder_registrar c_lamps{"c",
                                        {
                                            {1, 60, counter::fruta, 1, 5},
                                            {61, 66, counter::fruta, 13, 6},
                                        }};

}  // namespace

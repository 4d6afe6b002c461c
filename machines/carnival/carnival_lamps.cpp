// The Carnaval table's lamps: its boards, where they stand and what they pay.
#include "tables/lamp_builder.h"

namespace {

using namespace tables;
using namespace tables::lamp_kit;

// Carnaval: the wheel stands in the middle of the band; its four groups of positions go to its
// left, the six lines underneath.
lamp_room carnaval() {
    lamp_room r = make("Pinball_Carnaval", "carnaval");
    // Six lines, then the wheel's position flags fruta_7..fruta_23 one lamp each.
    r.line_lamps = {
        {1, 20, counter::fruta, 1, 5},
        {21, 24, counter::fruta, 5, 4},
        {25, 30, counter::fruta, 6, 6},
        {31, 47, counter::fruta, 7, 1},
    };
    builder b(r);
    b.lines(50, 636, "LÍNEAS", "l",
            {ladder(1, range(1, 5), 5), ladder(2, range(6, 10), 8), ladder(3, range(11, 15), 15)});
    b.lines(486, 636, "LÍNEAS", "l", {ladder(4, range(16, 20), 25), ladder(5, range(21, 24), 50),
                                      ladder(6, range(25, 30), 70)});
    // Wheel position p is lit by lamp 31 + p (the flag fruta_7 + p); 17 shares lamp 31 with the
    // start position 0, which never comes back once the wheel has turned.
    auto group = [](const char* name, int colour, std::vector<int> positions, int pay) {
        row_spec s;
        s.badge = name;
        s.colour = colour;
        s.numbered = true;
        for (int p : positions) {
            s.ids.push_back(31 + p % 17);
            s.numbers.push_back(p);
        }
        s.payout = "x" + std::to_string(pay);
        return s;
    };
    b.lines(50, 300, "RULETA", "l",
            {group("A", gold, {3, 7, 10, 14, 17}, 90), group("B", cyan, {1, 2, 9, 11}, 15),
             group("C", magenta, {4, 5, 12, 13}, 10), group("D", lime, {6, 8, 15, 16}, 5)},
            38, 66, 50, 48);
    b.finish();
    return r;
}

const lamp_room_registrar registered{carnaval()};

}  // namespace

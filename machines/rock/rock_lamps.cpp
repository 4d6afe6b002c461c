// The Rock table's lamps: its boards, where they stand and what they pay.
#include "tables/lamp_builder.h"

namespace {

using namespace tables;
using namespace tables::lamp_kit;

// Builds the whole room through b, which is given r; finish comes after the last board and before
// r is returned.
lamp_room rock() {
    lamp_room r = make("Pinball_Rock", "rock");
    builder b(r);
    constexpr int pays[4] = {10, 20, 30, 50};
    std::vector<row_spec> lines;
    // Each line takes the next eight ids: k = 1 gives 1 to 8 paying 10, k = 4 gives 25 to 32
    // paying 50.
    for (int k = 1; k <= 4; ++k) lines.push_back(ladder(k, range(8 * k - 7, 8 * k), pays[k - 1]));
    b.lines(50, 296, "LÍNEAS", "r", lines);
    b.lines(484, 610, "LÍNEA 9", "r", {ladder(9, range(52, 57), 90)});
    b.numbers(650, 300, 4, 56, "luz_pinball_v2", "n", 0.86);
    // Makes one jackpot row; ids is taken by value so that it can be moved into the row, and a pay
    // of 25 becomes the text "x25".
    auto jackpot = [](const char* name, int colour, std::vector<int> ids, int pay) {
        row_spec s;
        s.badge = name;
        s.colour = colour;
        s.ids = std::move(ids);
        s.payout = "x" + std::to_string(pay);
        return s;
    };
    // The id ranges carry on from the 32 line lamps without a gap. Ranges and pays also stand in
    // the selector ladder below and in the prize table, so a change has to reach them too.
    b.lines(50, 556, "JACKPOTS", "r",
            {jackpot("MINI", green, range(33, 36), 25), jackpot("MINOR", azure, range(37, 41), 50),
             jackpot("MAYOR", magenta, range(42, 46), 100), jackpot("GRAND", gold, range(47, 51), 200)},
            108, 72, 40);
    b.finish();
    return r;
}

const lamp_room_registrar registered{rock()};

// Its `r` lamps: four long lines, the jackpot lamps, line 9.
const selector_ladder_registrar r_lamps{"r",
                                        {
                                            {1, 32, counter::fruta, 1, 8},
                                            {33, 36, counter::mini, 1, 1},
                                            {37, 41, counter::minor, 1, 1},
                                            {42, 46, counter::mayor, 1, 1},
                                            {47, 51, counter::grand, 1, 1},
                                            {52, 57, counter::fruta, 9, 6},
                                        }};

}  // namespace

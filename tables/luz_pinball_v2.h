#pragma once
// The table lamp `luz_pinball_v2`: a picture that the room places (sprite, frame, position) and
// that shows while its counter says so. The room gives each lamp one selector: `n` a number
// lamp (shown while that number is lit), `l` a line lamp of the general ladder (or of the one
// its room's lamp layout names), `r` and `c` lamps of the ladders machines register for those
// selectors (Rock's and Cute's). A line lamp shows while its line counter has passed the lamp's
// threshold, so a row fills up one lamp per ball.
//
// At a round start the round gifts (`regalos`) make every lamp blink at random (`active` 1) and
// arm its gift alarm (alarm 0) 61 frames ahead; the alarm ends the blink, sets the free line
// counters drawn by the gifts and gives the machine's own lamp gift (Metro's station pair).
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "tables/lamp_rules.h"

class luz_pinball_v2 : public engine::instance {
    ENGINE_OBJECT(luz_pinball_v2)
public:
    double n = 0, l = 0, r = 0, c = 0;
    double active = 0;  // 1 while the gift blink runs

    void on_create() override;
    void on_step() override;
    void on_alarm(int a) override;
    void fields(engine::field_visitor& v) override;

    // Frames of the gift alarm: one second plus one frame.
    static constexpr int gift_delay = 61;
};

namespace tables {

// The visibility a lamp's selectors give for the current counters, before the gift blink;
// nothing when no selector applies (the lamp then keeps what it shows).
// `line` is the ladder of the room's `l` lamps.
std::optional<bool> lamp_shows(const luz_pinball_v2& lamp, const lamp_ladder& line);
// The ladder the line lamps (`l`) of a room follow, as its lamp layout says.
const lamp_ladder& line_ladder(std::string_view room);

}  // namespace tables

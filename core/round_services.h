#pragma once
// Services of the layers above core that every round uses, registered by their owners from a
// static registrar, so that core names none of them: the round gifts and the gift numbers
// (tables/regalos.cpp), the table lamps switched off at a round start (tables/luz_pinball_v2.cpp)
// and the card lamps (machines/poker/luz_poker.cpp), the run flags' reset (holes/number_runs.cpp),
// the hole scoring and the removal of the time balls (dormant/time_balls.cpp). An empty one does
// nothing.
#include <functional>

class pinball_game;
class hueco;

struct round_services {
    std::function<void(pinball_game&)> gifts;         // regalos
    std::function<void(pinball_game&)> gift_numbers;  // Regalos_Numeros
    std::function<void(pinball_game&)> lamps_off;
    std::function<void(pinball_game&)> card_lights_off;  // the Poker card lamps (luz_poker)
    std::function<void(pinball_game&)> runs_reset;     // frutas_reset
    std::function<void(pinball_game&)> time_balls_off;  // remove_time_balls
    // The hole scoring table (holes/system_tab.cpp): a landing in the hole, or its random bonus.
    std::function<void(pinball_game&, hueco&)> score;  // System_tab
};

round_services& services();

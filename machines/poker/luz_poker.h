#pragma once
// A card lamp of the Poker table's board: lit (opaque) while its card is held, dark (transparent,
// the table's own art showing the card behind it) otherwise. It follows the card state 9 frames
// at a time, the first time 60 frames after the room starts, and flickers at random while the
// round-start jingle plays.
#include "engine/engine.h"

class luz_poker : public engine::instance {
    ENGINE_OBJECT(luz_poker)
public:
    double ide = 0;  // card id 1..53 from the room

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    static constexpr bool draw_only_paints = true;
    void fields(engine::field_visitor& v) override;

    static constexpr int first_refresh = 60, refresh_every = 9, after_jingle = 5;
};

// Whether the card of `id` is held (the joker by `joker`).
struct globals;
bool poker_card_held(const globals& g, int id);

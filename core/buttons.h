#pragma once
// The table buttons, one instance per button told apart by `idd`: 1 bet, 2 play / collect /
// stop, 3 extra ball (4 no action of its own, 8 the dormant retry). The lever ignores a press
// that starts on any of them. Their round actions and the bet ladder come with the round flow.
#include "engine/engine.h"

class botones : public engine::instance {
    ENGINE_OBJECT(botones)
public:
    double idd = 0;
    double suma = 10;   // bet step
    double paso = 0;    // frames since the last repeat of a hold
    double vueltas = 0; // repeats since the step last grew
    double xx = 1, yy = 1;  // drawn scale, easing toward the instance's scale

    void on_create() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    // The frame drawn for the button's role; -1 draws nothing.
    int role_frame() const;
};

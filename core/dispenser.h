#pragma once
// The ball dispenser: makes one ball at its own position whenever `preparado` is set, and
// carries the delayed round ends of Alien (alarm 0) and Metro (alarm 5) and Alien's run
// detection (alarm 2). Every ball starts here and comes back here when it leaves the room.
#include "engine/engine.h"

class disepensador : public engine::instance {
    ENGINE_OBJECT(disepensador)
public:
    double preparado = 0;
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void fields(engine::field_visitor& v) override { v.num("preparado", preparado); }
};

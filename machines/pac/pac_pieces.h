#pragma once
// The PAC table's entrances and blocks as the ball meets them. An entrance takes the ball that
// touches it (alarm 0 is re-armed every frame of contact); the chase light and the settling of
// a shot come with the PAC machine. A block holds the ball over the entrance above it.
#include "engine/engine.h"

class entrada_paco : public engine::instance {
    ENGINE_OBJECT(entrada_paco)
public:
    double swi = 0;  // entrance 1..12
    void on_create() override;
    void fields(engine::field_visitor& v) override { v.num("swi", swi); }
};

class cuadro_paco : public engine::instance {
    ENGINE_OBJECT(cuadro_paco)
public:
    double s = 0;
    void on_create() override;
    void fields(engine::field_visitor& v) override { v.num("s", s); }
};

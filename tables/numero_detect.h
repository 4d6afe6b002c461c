#pragma once
// The Alien table's number and run lamps `numero_detect`: pictures that the room places and that
// show the true state from the first frame on (they take no part in the gift blink). `nim` shows
// a number light; `idexd` shows the run flag of runs of idexd + 3 lit numbers in a row
// (`fruta_10` for four ... `fruta_17` for eleven), which the run detection sets to 4.
#include "engine/engine.h"

class numero_detect : public engine::instance {
    ENGINE_OBJECT(numero_detect)
public:
    double nim = 0, idexd = 0;

    void on_create() override;
    void on_step() override;
    void fields(engine::field_visitor& v) override {
        v.num("nim", nim);
        v.num("idexd", idexd);
    }
};

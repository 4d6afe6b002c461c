/*
 * Shows or hides a lamp in its step from the global counters; with both ids set, the idexd test
 * wins.
 */
#include "tables/numero_detect.h"

#include "core/game.h"
#include "tables/lamp_rules.h"

ENGINE_REGISTER_OBJECT(numero_detect)

void numero_detect::on_create() {
    nim = idexd = 0;
    image_speed = 0;
    visible = false;
}

void numero_detect::on_step() {
    const globals& g = game().g;
    if (auto k = tables::selector(nim, 1, 20)) visible = g.Numinic[*k] >= 1;
    if (auto k = tables::selector(idexd, 1, 8)) visible = g.fruta[9 + *k] > 3;
}

#include "machines/pac/pac_pieces.h"

ENGINE_REGISTER_OBJECT(entrada_paco)
ENGINE_REGISTER_OBJECT(cuadro_paco)

void entrada_paco::on_create() {
    set_sprite("sentrada_paco");
    image_speed = 0;
    solid = false;
}

void cuadro_paco::on_create() {
    set_sprite("scuadro_paco");
    image_speed = 0;
    solid = true;
}

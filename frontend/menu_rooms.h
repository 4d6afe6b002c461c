#pragma once
// The front rooms' entry code (Menu, Seleccion, Tienda) and the navigation button between the
// main menu and the shop.
#include "frontend/menu_common.h"

class pinball_game;

// Entry code of the three front rooms, as the engine runs it when the room starts.
void menu_room_start(pinball_game& game);
void seleccion_room_start(pinball_game& game);
void tienda_room_start(pinball_game& game);

// Frame 0 leads to the main menu, frame 1 to the shop.
class Botones_2_alv : public engine::instance {
    ENGINE_OBJECT(Botones_2_alv)
public:
    front::press_feedback press;

    void on_create() override;
    void on_held() override;
    void on_mouse_leave() override;
    void on_released() override;
    void on_global_released() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

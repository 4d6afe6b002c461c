#pragma once
// The bonus-code button `deco_04` of the menu. A tap fetches the server's code list into
// Bonos.ini and opens the "Inserta codigo" dialog; a confirmed code is requested from the server
// as "/pinballs/" + url_encode(code) + ".ini", and when that request ends (however it ends) the
// typed code is judged against the built-in codes and the local list, and the result shown in a
// "BONO" notice. The request's reply is never stored: the judgement works on the typed text.
//
// To stand in another menu room, place one `deco_04` there; it ignores taps while a dialog or
// the ranking overlay is shown.
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "frontend/menu_common.h"

class pinball_game;

// Judges a typed code: grants what it gives, marks once-only codes as used, saves the balance
// and returns the notice's message. `connected` tells whether the code request went through
// (the one built-in code that needs the network looks at it).
std::string scr_bonus_code_judge(pinball_game& game, const std::string& code, bool connected);

// Bounds of the downloaded list: more entries than this refuse the whole list; an entry whose
// prize is not finite or above this in size, is skipped; messages are cut to this length.
constexpr double bonus_list_max_entries = 1000;
constexpr double bonus_max_prize = 1e15;
constexpr std::size_t bonus_max_message = 200;

class deco_04 : public engine::instance {
    ENGINE_OBJECT(deco_04)
public:
    double codigo = -1;       // request id of the code request
    double paso = 0;          // list download: 0 idle, 1 waiting
    double bonid = -1;        // request id of the list download
    bool descargando = false; // a list download is under way
    std::string codigo_texto; // the code the request was sent for
    front::press_feedback feedback;

    void on_create() override;
    void on_pressed() override;
    void on_mouse_leave() override;
    void on_released() override;
    void on_global_released() override;
    bool handles_web() const override { return true; }
    void on_web(const engine::web_event& e) override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
};

#pragma once
// The player id object `usuario`, placed in the menu rooms (invisible; it only talks to the
// server). At each creation it loads the player's name; a player with a name but no saved id
// downloads the server's counter ID.ini, takes its value as the id, uploads the counter plus one
// and saves the id once the server has said "OK". A player without a name gets the first-run
// name prompt 30 frames after the room starts; the id exchange follows the confirmed name.
//
// To stand in another menu room, place one `usuario` in it (anywhere; it draws nothing): its
// creation runs the exchange for that room, and a reply to an instance of a room already left
// is ignored by the next one, which filters by its own request ids.
#include <cstdint>

#include "engine/engine.h"

class usuario : public engine::instance {
    ENGINE_OBJECT(usuario)
public:
    static constexpr int prompt_frames = 30;

    double paso = 0;  // 0 idle, 1 waiting for the counter, 2 waiting for the upload's reply
    double getid = -1;  // request id of the counter download
    double putid = -1;  // request id of the upload
    bool _esperando_nombre = false;  // the first-run prompt waits for a name

    void on_create() override;
    void on_alarm(int n) override;
    bool handles_web() const override { return true; }
    void on_web(const engine::web_event& e) override;
    void fields(engine::field_visitor& v) override;

    // The name the first-run prompt waited for has been saved: ask for an id unless one is saved.
    void name_saved();

private:
    void request_counter();
    void take_id();
};

#pragma once
// The hole: the pocket in which a ball comes to rest. The room gives each hole its id (`idd`,
// on Poker the card id `ide`). It knows whether it holds a ball and keeps the marks that the
// landing, the scoring, the round flow and the special machines set on it. Its frame follows
// its state; its alarms play the number voice (0), draw the random bonus (1), capture the
// Poker card (3) and end the Misterio shuffle (6).
#include "engine/engine.h"

class hueco : public engine::instance {
    ENGINE_OBJECT(hueco)
public:
    double idd = 0;            // hole id, from the room
    double ide = 0;            // Poker card id 1..53
    double estado = 0;         // 0 empty, 1 holds a ball
    double temporal = 0;       // skin of the ball that settled here
    double rot_feik = 0;       // angle of the spinning highlight frames
    double random_estado = 0;  // random-bonus draw 1..20; above 17 a bonus hole
    double mister = 0;         // 1 while the Misterio shuffle runs
    double sisoyjaja = 0;      // Dracula / Dinosaurs gift mark
    double reala = 0;          // the hole's number would complete a run
    double alarma_carnaval = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    // The number voice for a hole id ("N1".."N16", "B1".."B4"); "" for none.
    static std::string voice_for(double idd);
    // Whether the machine speaks the hole's number when a ball settles.
    static bool machine_has_voice(double mesa);
};

// Misterio: the end of the shuffle gives the hole an identity, lower ones more often.
void misterio_system(hueco& h);

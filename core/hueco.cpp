/*
 * Each step copies estado into the frame and, while mister is 1 on a shuffling machine, redraws
 * idd, which the voice alarm later reads. Alarm 6 ends the shuffle through misterio_system.
 * Table-specific tests, captures and drawing go through hooks() that may be unset.
 */
#include "core/hueco.h"

#include <array>

#include "core/game.h"
#include "core/machine.h"
#include "core/table_hooks.h"

ENGINE_REGISTER_OBJECT(hueco)

void hueco::on_create() {
    set_sprite("shueco");
    image_speed = 0;
    image_index = 0;
    ide = 0;
    estado = 0;
    temporal = 0;
    rot_feik = 0;
    random_estado = 0;
    mister = 0;
    sisoyjaja = 0;
    reala = 0;
    alarma_carnaval = 0;
}

void hueco::on_step() {
    image_index = estado;
    const machine_descriptor* m = current_machine(game());
    if (m && m->shuffles_holes && mister == 1) idd = static_cast<double>(game().rng.irandom_range(1, 20));
    if (auto& f = hooks().run_test) f(*this);
    // Wraps to 1, the value a landing starts it from, not to 0.
    if (rot_feik > 360) rot_feik = 1;
}

// Ids 12 to 15 take the B names, so later numbers drop by four: 11 gives N11, 12 gives B1, 16
// gives N12. Fractional or out-of-range ids give an empty name, which alarm 0 skips.
std::string hueco::voice_for(double idd) {
    const int i = static_cast<int>(idd);
    if (i != idd || i < 1 || i > 20) return "";
    if (i <= 11) return "N" + std::to_string(i);
    if (i <= 15) return "B" + std::to_string(i - 11);
    return "N" + std::to_string(i - 4);
}

bool hueco::machine_has_voice(double mesa) {
    const machine_descriptor* m = machine_of(mesa);
    return m && m->voices;
}

void hueco::on_alarm(int n) {
    auto& gm = game();
    switch (n) {
        case 0:
            if (machine_has_voice(gm.g.mesa)) {
                const std::string v = voice_for(idd);
                if (!v.empty()) gm.audio.play(v, 0, false);
            }
            break;
        case 1:
            random_estado = static_cast<double>(gm.rng.irandom_range(1, 20));
            break;
        case 3:
            if (auto& f = hooks().card_capture) f(*this);
            break;
        case 6:
            misterio_system(*this);
            break;
        default:
            break;
    }
}

void misterio_system(hueco& h) {
    struct band { int upto, lo, hi; };
    // Cumulative limits tried in order: a draw of 60 passes 30 and 50, stops at 75 and gives an
    // idd of 9 to 12.
    static constexpr std::array<band, 5> bands{{{30, 1, 4}, {50, 5, 8}, {75, 9, 12}, {90, 13, 16}, {100, 17, 20}}};
    auto& rng = game().rng;
    // Cleared so that on_step stops overwriting the idd chosen below.
    h.mister = 0;
    rng.randomize();
    const long long drawn = rng.irandom_range(0, 100);
    for (const band& b : bands) {
        if (drawn <= b.upto) {
            h.idd = static_cast<double>(rng.irandom_range(b.lo, b.hi));
            return;
        }
    }
}

void hueco::on_draw(engine::canvas& c) {
    // A set hook replaces draw_self, so it alone decides what the hole shows.
    if (auto f = hooks().hole_draw)
        f(*this, c);
    else
        draw_self(c);
}

void hueco::fields(engine::field_visitor& v) {
    v.num("idd", idd);
    v.num("ide", ide);
    v.num("estado", estado);
    v.num("temporal", temporal);
    v.num("rot_feik", rot_feik);
    v.num("random_estado", random_estado);
    v.num("mister", mister);
    v.num("sisoyjaja", sisoyjaja);
    v.num("reala", reala);
    v.num("alarma_carnaval", alarma_carnaval);
}

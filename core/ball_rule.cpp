/*
 * Uses the ball count to choose what follows a landing: a free ball, the extra-ball window or the
 * end of the round. The rule comes from the machine's descriptor, and a machine without one is
 * left alone.
 */
#include "core/ball_rule.h"

#include "core/dispenser.h"
#include "core/game.h"
#include "core/hueco.h"
#include "core/lever.h"
#include "core/round_services.h"

const ball_rule* ball_rule_of(int mesa) {
    const machine_descriptor* m = machine_of(mesa);
    return m && m->rule ? &*m->rule : nullptr;
}

void run_ball_rule(pinball_game& game, hueco& hole) {
    auto& g = game.g;
    const machine_descriptor* m = current_machine(game);
    if (!m || !m->rule) return;  // PAC: every shot is settled by its entrance
    const ball_rule& r = *m->rule;
    // Read before the landing feature runs, so a feature that changes bolas does not alter the
    // stage chosen for this landing.
    const double b = g.bolas;

    if (m->landing_feature) m->landing_feature(game, hole);

    switch (rule_stage_of(r, b)) {
        case rule_stage::free_ball:
            if (r.random_bonus) {
                // A draw of 18 or more scores here; this must come before the loop that clears the
                // draw in the holes.
                if (hole.random_estado > 17)
                    if (auto& score = services().score) score(game, hole);
                // Only the first free ball after the draw can take a bonus.
                for (hueco* h : game.each<hueco>()) h->random_estado = 0;
            }
            g.bolas += 1;
            for (disepensador* d : game.each<disepensador>()) d->preparado = 1;
            break;
        case rule_stage::extra_window:
            g.bolas += 1;
            g.incierto = 5;
            for (palanca* p : game.each<palanca>()) p->alarm[1] = 60;
            break;
        case rule_stage::last_ball:
            g.bolas += 1;
            end_round(game, end_cause::last_ball);
            break;
    }
}

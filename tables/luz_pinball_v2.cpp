#include "tables/luz_pinball_v2.h"

#include "core/game.h"
#include "core/machine.h"
#include "core/round_services.h"
#include "tables/lamp_layout.h"
#include "tables/lamp_rules.h"

ENGINE_REGISTER_OBJECT(luz_pinball_v2)

namespace tables {

std::optional<bool> lamp_shows(const luz_pinball_v2& lamp, bool carnaval_room) {
    const globals& g = game().g;
    std::optional<bool> shown;
    // A later selector overrides an earlier one.
    if (auto k = selector(lamp.n, 1, 20)) shown = counter_value(g, counter::numinic, *k) >= 1;
    if (carnaval_room) {
        if (auto k = selector(lamp.l, 1, 47)) shown = lit(g, *layout_rule(lamp_layout::carnaval, *k));
    } else if (auto k = selector(lamp.l, 1, 66)) {
        shown = lit(g, *layout_rule(lamp_layout::general, *k));
    }
    if (auto k = selector(lamp.r, 1, 57)) shown = lit(g, *layout_rule(lamp_layout::rock, *k));
    if (auto k = selector(lamp.c, 1, 66)) shown = lit(g, *layout_rule(lamp_layout::cute, *k));
    return shown;
}

lamp_layout line_ladder(std::string_view room) {
    // Asked by every lamp in every frame: the room's answer is kept until the room changes.
    static std::string last;
    static lamp_layout kind = lamp_layout::general;
    if (room != last) {
        last = std::string(room);
        const lamp_room* r = find_lamp_room(room);
        kind = r ? r->line_lamps : lamp_layout::general;
    }
    return kind;
}

}  // namespace tables

void luz_pinball_v2::on_create() {
    n = l = r = c = 0;
    active = 0;
    image_speed = 0;
}

void luz_pinball_v2::fields(engine::field_visitor& v) {
    v.num("n", n);
    v.num("l", l);
    v.num("r", r);
    v.num("c", c);
    v.num("active", active);
}

void luz_pinball_v2::on_step() {
    auto& gm = game();
    if (auto s = tables::lamp_shows(*this, tables::line_ladder(gm.room()) == tables::lamp_layout::carnaval))
        visible = *s;
    // The gift blink: shown or hidden at random, every lamp on its own, every frame.
    if (active == 1) visible = gm.rng.irandom(1) == 0;
}

void luz_pinball_v2::on_alarm(int a) {
    if (a != 0) return;
    auto& gm = game();
    auto& g = gm.g;
    active = 0;
    visible = false;
    // The free line counters of the gifts: an assignment, so two equal draws give one step.
    for (int i = 4; i <= 6; ++i)
        if (auto k = tables::selector(g.valor_gratis[i], 1, 13)) g.fruta[*k] = 1;
    // The machine's own gift (Metro's station pair), drawn once: by the one lamp with l 1.
    if (l == 1)
        if (const machine_descriptor* m = current_machine(gm); m && m->lamp_gift) m->lamp_gift(gm);
}

namespace {
// A round start switches every table lamp off.
[[maybe_unused]] const bool plugged = [] {
    services().lamps_off = [](pinball_game& game) {
        for (luz_pinball_v2* l : game.each<luz_pinball_v2>()) l->active = 0;
    };
    return true;
}();
}  // namespace

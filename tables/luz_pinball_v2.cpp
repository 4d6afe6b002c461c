#include "tables/luz_pinball_v2.h"

#include "core/game.h"
#include "core/machine.h"
#include "core/round_services.h"
#include "tables/lamp_layout.h"
#include "tables/lamp_rules.h"

ENGINE_REGISTER_OBJECT(luz_pinball_v2)

namespace tables {

std::optional<bool> lamp_shows(const luz_pinball_v2& lamp, const lamp_ladder& line) {
    const globals& g = game().g;
    std::optional<bool> shown;
    const auto on_ladder = [&](double v, const lamp_ladder* blocks) {
        if (!blocks) return;
        if (auto k = selector(v, 1, last_id(*blocks)))
            if (auto rule = rule_in(*blocks, *k)) shown = lit(g, *rule);
    };
    // A later selector overrides an earlier one.
    if (auto k = selector(lamp.n, 1, 20)) shown = counter_value(g, counter::numinic, *k) >= 1;
    on_ladder(lamp.l, &line);
    // The machines' own selectors, asked once: they are all registered before the first frame.
    static const lamp_ladder* const r_blocks = selector_ladder("r");
    static const lamp_ladder* const c_blocks = selector_ladder("c");
    on_ladder(lamp.r, r_blocks);
    on_ladder(lamp.c, c_blocks);
    return shown;
}

const lamp_ladder& line_ladder(std::string_view room) {
    // Asked by every lamp in every frame: the room's answer is kept until the room changes.
    static std::string last;
    static const lamp_ladder* blocks = &general_ladder();
    if (room != last) {
        last = std::string(room);
        const lamp_room* r = find_lamp_room(room);
        blocks = r && !r->line_lamps.empty() ? &r->line_lamps : &general_ladder();
    }
    return *blocks;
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
    if (auto s = tables::lamp_shows(*this, tables::line_ladder(gm.room())))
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

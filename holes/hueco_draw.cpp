/*
 * Draws one hole in layers and advances its highlight angle on the way. hueco_draw finds the
 * machine's drawing rule, then either takes the shuffle path or runs the main layer, the marks and
 * the label in that order. The turning layers share h.rot_feik, so the number of layers drawn in
 * one pass decides the angle the next pass starts from. one_short and rock_jackpot_hints work out
 * hints from the game's counters and lamps without drawing.
 */
#include "holes/hueco_draw.h"

#include <initializer_list>
#include <vector>

#include "core/game.h"
#include "core/hueco.h"
#include "core/machine.h"
#include "core/table_hooks.h"
#include "holes/hole_art.h"
#include "holes/hole_labels.h"
#include "holes/system_tab.h"

namespace {

// Runs during static initialisation; the bool exists only to make the lambda run. Callers then
// reach the drawing through hooks() alone.
[[maybe_unused]] const bool plugged = [] {
    hooks().hole_draw = [](hueco& h, engine::canvas& c) { hueco_draw(game(), h, c); };
    return true;
}();

// Frames of `shueco`.
enum frame { empty = 0, taken = 1, glow = 1, one_short_ring = 2, bonus = 3, gift = 4, run_hint = 5 };

using R = hole_drawing_rule;

void draw(engine::canvas& c, pinball_game& game, const hueco& h, int f, double angle) {
    if (const engine::sprite_def* s = hole_sprite(game.g.mesa))
        c.sprite(s, f, h.x, h.y, 1, 1, angle, engine::c_white, 1);
}

// The plain look: empty, or holding a ball; never turned.
void state_frame(engine::canvas& c, pinball_game& game, const hueco& h) {
    draw(c, game, h, h.estado != 0 ? taken : empty, 0);
}

// A turning layer: the step first, then the frame at the new angle.
void spin(engine::canvas& c, pinball_game& game, hueco& h, int f, double step = 3) {
    // The angle stays in the hole between layers and frames: two default layers in one pass,
    // starting from 30, are drawn at 33 and 36.
    h.rot_feik += step;
    draw(c, game, h, f, h.rot_feik);
}

void machine_layer(pinball_game& game, machine_descriptor::hole_layer layer, hueco& h, engine::canvas& c) {
    if (layer) layer(game, h, c);
}

void main_layer(pinball_game& game, const machine_descriptor& md, hueco& h, engine::canvas& c, const R& rule) {
    const globals& g = game.g;
    // With a limit of 10, nine balls still give hints and ten leave only the plain look.
    if (!(g.bolas < rule.hint_limit)) {
        state_frame(c, game, h);
        return;
    }
    if (rule.bonus_mark && h.random_estado > 17) {  // stands in place of everything else
        spin(c, game, h, bonus);
        return;
    }
    if (h.estado != 0) {
        state_frame(c, game, h);
        return;
    }
    // The whole-hole picture must come before the rings, which are painted over it. The empty
    // frame keeps the current angle here, while state_frame draws it at 0.
    if (rule.run_hint_base && h.reala != 0)
        arreglo_num(game, h, c);
    else
        draw(c, game, h, empty, h.rot_feik);
    if (rule.layer != R::card_glows && one_short(g, rule.mesa, static_cast<int>(h.idd))) spin(c, game, h, one_short_ring);
    switch (rule.layer) {
        case R::jackpot_hints: Extra_jatppots(game, h, c); break;
        case R::card_glows: machine_layer(game, md.hints, h, c); break;
        case R::wheel_target:
            if (h.alarma_carnaval == 1) spin(c, game, h, glow);
            break;
        default: break;
    }
}

// Marks drawn whatever the ball count, while the hole is empty.
void after_main_layer(pinball_game& game, const machine_descriptor& md, hueco& h, engine::canvas& c, const R& rule) {
    if (h.estado != 0) return;
    if (rule.layer == R::gift_marks) {
        const int idd = static_cast<int>(h.idd);
        // The comparison rejects a fractional id, and the range test must come before
        // regalo_dracula is indexed.
        if (idd == h.idd && idd >= 1 && idd <= 20 && game.g.regalo_dracula[idd] == 1) {
            spin(c, game, h, gift, 2);
            h.sisoyjaja = 1;  // the landing on these tables reads it
        }
    } else if (rule.layer == R::stop_marks) {
        machine_layer(game, md.marks, h, c);
    }
}

// The jackpot lamps a ball in hole `idd` lights on the game's machine (Rock's), by its sheet.
const std::vector<jackpot_lamp>& jackpot_lamps(const globals& g, int idd) {
    // A static empty list, so that the reference returned for a hole without lamps outlives the
    // call.
    static const std::vector<jackpot_lamp> none;
    const machine_descriptor* m = machine_of(g.mesa);
    if (!m || !m->sheet || idd < 1) return none;
    const auto at = static_cast<std::size_t>(idd);
    return at < m->sheet->lines.size() && at < m->sheet->lamps.size() ? m->sheet->lamps[at] : none;
}

// Holes that shuffle their ids: the plain look, the one-short ring, the label.
void shuffle_draw(pinball_game& game, hueco& h, engine::canvas& c, const R& rule) {
    state_frame(c, game, h);
    // A held ball hides the label too on this path, whatever the machine's label style.
    if (h.estado != 0) return;
    if (game.g.bolas < rule.hint_limit && one_short(game.g, rule.mesa, static_cast<int>(h.idd)))
        spin(c, game, h, one_short_ring);
    draw_hole_label(c, h, game.g.mesa);
}

}  // namespace

const hole_drawing_rule* hole_drawing_rule_of(int mesa) {
    const machine_descriptor* m = machine_of(mesa);
    return m && m->drawing ? &*m->drawing : nullptr;
}

bool one_short(const globals& g, int mesa, int idd) {
    const R* rule = hole_drawing_rule_of(mesa);
    if (!rule) return false;
    // The range test comes first because it guards both lookups, and a negative threshold switches
    // a line off. The match is exact: with a threshold of 2, a counter at 2 counts and one at 3
    // does not. One matching line is enough.
    for (int line : sheet_lines_of(mesa, idd))
        if (line >= 1 && line <= 14 && rule->threshold[line] >= 0 && g.fruta[line] == rule->threshold[line])
            return true;
    return false;
}

// A set is hinted when this hole has a lamp in it and the set's other lamps are already lit; the
// hole's own lamps pass whatever their value. If the hole owns Mini lamp 2 and lamps 1, 3 and 4
// are above 0, frame 6 is added; if lamp 3 is dark, it is not. Entries of `frames` past the
// returned count are left untouched.
int rock_jackpot_hints(globals& g, int idd, std::array<int, 4>& frames) {
    struct set_info {
        jackpot_lamp::set_t set;
        int lamps;
        int frame;
    };
    static constexpr set_info order[4] = {{jackpot_lamp::Grand, 5, 9},
                                          {jackpot_lamp::Mayor, 5, 8},
                                          {jackpot_lamp::Minor, 5, 7},
                                          {jackpot_lamp::Mini, 4, 6}};
    const std::vector<jackpot_lamp>& own = jackpot_lamps(g, idd);
    int n = 0;
    for (const set_info& s : order) {
        bool lights_one = false;
        for (const jackpot_lamp& l : own) lights_one = lights_one || l.set == s.set;
        // Without this test, a set that is already fully lit would be hinted on holes that have no
        // lamp in it.
        if (!lights_one) continue;
        bool rest_lit = true;
        for (int i = 1; i <= s.lamps && rest_lit; ++i) {
            bool its_own = false;
            for (const jackpot_lamp& l : own) its_own = its_own || (l.set == s.set && l.i == i);
            if (!its_own && !(jackpot_lamp_value(g, jackpot_lamp{s.set, i}) > 0)) rest_lit = false;
        }
        if (rest_lit) frames[n++] = s.frame;
    }
    return n;
}

void arreglo_num(pinball_game& game, hueco& h, engine::canvas& c) {
    const globals& g = game.g;
    const int n = hole_number(static_cast<int>(g.mesa), static_cast<int>(h.idd));
    // Testing n > 0 first keeps a hole without a number from matching a field that holds 0.
    if (n > 0 && (n == g.yamelaregalaste1 || n == g.yamelaregalaste2)) {
        draw(c, game, h, empty, 0);
        return;
    }
    // The run-completion test already turns the hole 3 degrees for every run it would close.
    draw(c, game, h, run_hint, h.rot_feik);
}

void Extra_jatppots(pinball_game& game, hueco& h, engine::canvas& c) {
    std::array<int, 4> frames{};
    const int n = rock_jackpot_hints(game.g, static_cast<int>(h.idd), frames);
    for (int k = 0; k < n; ++k) spin(c, game, h, frames[k]);
}

void hueco_draw(pinball_game& game, hueco& h, engine::canvas& c) {
    const double mesa = game.g.mesa;
    const int m = static_cast<int>(mesa);
    const machine_descriptor* md = m == mesa ? machine_of(m) : nullptr;
    if (!md || !md->drawing) return;
    const R& rule = *md->drawing;
    // The shuffle path draws its own label, so it must return before the common one is reached.
    if (rule.layer == R::shuffle) {
        shuffle_draw(game, h, c, rule);
        return;
    }
    main_layer(game, *md, h, c, rule);
    after_main_layer(game, *md, h, c, rule);
    if (md->labels != hole_label_style::none) draw_hole_label(c, h, mesa);
}

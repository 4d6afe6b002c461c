/*
 * Keeps the table of machine descriptors and answers questions about the current one. Registration
 * checks a descriptor, stores it once and enters its address in three indexes: sorted by number,
 * direct by number, and in order of arrival; then it tells the listeners. Lookups by number go
 * through a one-entry cache that each registration clears. The functions at the end find the
 * machine of the game's `mesa` and call its optional hooks, with a default where there is no
 * machine or no hook.
 */
#include "core/machine.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "core/round_end.h"

namespace {

struct registry {
    std::deque<machine_descriptor> store;  // stable addresses
    std::vector<const machine_descriptor*> by_mesa;
    std::vector<const machine_descriptor*> at_number;  // indexed by mesa: asked many times a frame
    std::vector<const machine_descriptor*> in_order;   // as registered
    std::vector<std::function<void(const machine_descriptor&)>> listeners;
};

// Built on first use, so static registrars in other files can call in whatever order they run.
registry& reg() {
    static registry r;
    return r;
}

}  // namespace

// With A = 4 and B = 7, b = 3 gives a free ball, 5 the extra window and 7 the last ball. With A
// equal to B there is no extra window.
rule_stage rule_stage_of(const ball_rule& r, double b) {
    if (b < r.A) return rule_stage::free_ball;
    if (b < r.B) return rule_stage::extra_window;
    return rule_stage::last_ball;
}

void register_machine(machine_descriptor d) {
    registry& r = reg();
    // Both checks come before any change, so a throw leaves the registry as it was. Empty rooms do
    // not clash.
    for (const machine_descriptor* m : r.by_mesa) {
        if (m->mesa == d.mesa)
            throw std::logic_error("machine " + std::to_string(d.mesa) + " registered twice");
        if (!d.room.empty() && m->room == d.room)
            throw std::logic_error("room " + std::string(d.room) + " taken by two machines");
    }
    if (d.prizes) {
        d.prizes->mesa = d.mesa;
        // Keeps a bare pointer to the name's characters, so the name must be null-terminated and
        // outlive the registry, as a literal does.
        d.prizes->machine = d.name.data();
    }
    if (d.drawing) d.drawing->mesa = d.mesa;
    // Without this, a number asked for before its machine was registered would keep its cached
    // nullptr.
    last_machine_lookup.mesa = std::numeric_limits<double>::quiet_NaN();
    r.store.push_back(std::move(d));
    const machine_descriptor* added = &r.store.back();
    r.by_mesa.insert(std::upper_bound(r.by_mesa.begin(), r.by_mesa.end(), added,
                                      [](const machine_descriptor* a, const machine_descriptor* b) {
                                          return a->mesa < b->mesa;
                                      }),
                     added);
    // A direct table by number for the lookups of every frame (numbers are small).
    const int number = added->mesa;
    if (number >= 0 && number < 4096) {
        const auto slot = static_cast<std::size_t>(number);
        // New slots are nullptr, so gaps between numbers read as no machine: number 12 on an empty
        // table makes 13 slots.
        if (r.at_number.size() <= slot) r.at_number.resize(slot + 1);
        r.at_number[slot] = added;
    }
    r.in_order.push_back(added);
    for (std::size_t i = 0; i < r.listeners.size(); ++i) r.listeners[i](*added);
}

void for_each_machine(std::function<void(const machine_descriptor&)> fn) {
    registry& r = reg();
    // By index, because `fn` may register a machine and grow the list. It joins the listeners only
    // afterwards, so it sees such a machine once.
    for (std::size_t i = 0; i < r.in_order.size(); ++i) fn(*r.in_order[i]);
    r.listeners.push_back(std::move(fn));
}

std::array<int, 15> line_thresholds(std::initializer_list<threshold_span> spans) {
    std::array<int, 15> t;
    t.fill(-1);
    for (const threshold_span& s : spans)
        for (int k = s.first; k <= s.last; ++k) t[static_cast<std::size_t>(k)] = s.t;
    return t;
}

const std::vector<const machine_descriptor*>& machines() { return reg().by_mesa; }

namespace {
const machine_descriptor* by_number(int mesa) {
    const registry& r = reg();
    const auto slot = static_cast<std::size_t>(mesa);
    if (slot < r.at_number.size()) return r.at_number[slot];  // a negative number wraps past the end
    for (const machine_descriptor* m : r.by_mesa)
        if (m->mesa == mesa) return m;
    return nullptr;
}
}  // namespace

machine_lookup last_machine_lookup{std::numeric_limits<double>::quiet_NaN(), nullptr};

const machine_descriptor* look_up_machine(double mesa) {
    // A fraction or NaN finds no machine; a plain cast would turn 2.5 into 2.
    const machine_descriptor* m = mesa == std::floor(mesa) ? by_number(static_cast<int>(mesa)) : nullptr;
    last_machine_lookup = {mesa, m};
    return m;
}

const machine_descriptor* machine_of_room(std::string_view room) {
    // Dormant machines have an empty room, so an empty name would otherwise match the first of
    // them.
    if (room.empty()) return nullptr;
    for (const machine_descriptor* m : reg().by_mesa)
        if (m->room == room) return m;
    return nullptr;
}

const machine_descriptor* machine_of_tile(int tile) {
    // -1 marks a machine without a tile and must not match as a frame.
    if (tile < 0) return nullptr;
    for (const machine_descriptor* m : reg().by_mesa)
        if (m->tile == tile) return m;
    return nullptr;
}

const machine_descriptor* current_machine(const pinball_game& game) { return machine_of(game.g.mesa); }

bool card_field(const pinball_game& game) {
    const machine_descriptor* m = current_machine(game);
    return m && m->card_field;
}

void end_round(pinball_game& game, end_cause cause) {
    const machine_descriptor* m = current_machine(game);
    if (m && m->end.arm) {
        // Without the piece that carries a delayed end, the round ends now rather than never.
        const bool piece = !m->end.piece_present || m->end.piece_present(game);
        // `arm` runs only when the piece is there, and its false falls through to the immediate
        // end.
        if (piece && m->end.arm(game, cause)) return;
    }
    game_ending(game);
}

bool coin_value_locked(pinball_game& game) {
    const machine_descriptor* m = current_machine(game);
    return m && m->coin_value_locked && m->coin_value_locked(game);
}

bool retry_ready(pinball_game& game) {
    const machine_descriptor* m = current_machine(game);
    return m && m->retry_ready && m->retry_ready(game);
}

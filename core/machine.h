#pragma once
// A machine's descriptor: everything that makes one table differ from another, registered by
// the machine's own folder (machines/<name>/, dormant/<name>/) from a static registrar. core/
// asks the descriptor of the current `mesa` instead of branching on machine numbers. Hooks are
// optional: an empty one means the machine has nothing of its own there.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas.h"

class pinball_game;
class ball;
class hueco;

// Which of the three roads ends a round: the last ball of the ball rule, the play button in the
// extra-ball window, the window's countdown running out.
enum class end_cause { last_ball, stop, countdown };

// The ball rule: below `A` settled balls another free ball follows; from A to below `B` the
// extra-ball window; from B on the landing is the last ball.
struct ball_rule {
    int A = 4;
    int B = 4;
    bool random_bonus = false;  // a free ball after the draw may take a bonus
};

enum class rule_stage { free_ball, extra_window, last_ball };
// The stage that a landing reaches with b balls settled before it.
rule_stage rule_stage_of(const ball_rule& r, double b);

// How a machine's round ends once one of the three roads says so.
struct end_path {
    // The piece the delayed end waits for ("controles", "carnaval_ruleta"); when the room holds
    // none the round ends at once rather than never. Empty: the path needs no piece.
    std::function<bool(pinball_game&)> piece_present;
    // Arms the delayed end and returns true, or returns false for the round end at once.
    // Empty: every road ends the round at once.
    std::function<bool(pinball_game&, end_cause)> arm;
};

// The machine's range of prize flags (`respuesta`), the selector's progress.
struct flag_range {
    int first = 0, last = 0;
    int count() const { return last - first + 1; }
};

struct machine_descriptor {
    int mesa = 0;
    std::string_view name;  // "Monkey", for logs and tests
    std::string_view room;  // "Pinball_Monkey"; empty for a dormant machine no room selects
    // The machine's tile in the selector: its frame (-1 for none) and its title.
    int tile = -1;
    std::string_view title;
    // The ball rule; none on PAC, where every shot is settled by its entrance.
    std::optional<ball_rule> rule;
    std::optional<flag_range> flags;
    // What the machine runs on a landing before its ball rule decides.
    std::function<void(pinball_game&, hueco&)> landing_feature;
    end_path end;
};

// Registers a machine; a second descriptor for the same `mesa` or room is refused (it throws).
void register_machine(machine_descriptor d);
struct machine_registrar {
    explicit machine_registrar(machine_descriptor d) { register_machine(std::move(d)); }
};

// Every registered machine, in increasing `mesa`.
const std::vector<const machine_descriptor*>& machines();
const machine_descriptor* machine_of(int mesa);
const machine_descriptor* machine_of(double mesa);
const machine_descriptor* machine_of_room(std::string_view room);
// The machine of the game's current `mesa`, or nullptr (menus, start-up).
const machine_descriptor* current_machine(const pinball_game& game);

// The one round end of every road: the current machine's end path, or the round end at once when
// the machine has none, or when the piece its path waits for is not in the room.
void end_round(pinball_game& game, end_cause cause);

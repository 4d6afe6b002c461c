#pragma once
// A machine's descriptor: everything that makes one table differ from another, registered by
// the machine's own folder (machines/<name>/, dormant/<name>/) from a static registrar. core/
// asks the descriptor of the current `mesa` instead of branching on machine numbers. Hooks are
// optional: an empty one means the machine has nothing of its own there.
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "core/prize_tables.h"
#include "core/room_spec.h"
#include "engine/canvas.h"

class pinball_game;
struct globals;
class ball;
class botones;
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

// The scoring sheet: what a ball settling in hole `idd` raises (line counters, the number light
// of the hole's number, Rock's jackpot lamps, Carnaval's wheel steps), and what follows.
// Which holes carry the numbers 1..16.
enum class number_layout { none, standard, cute };
// Rock's jackpot lamps: Mini_1..Mini_4, Minor_1..Minor_5, Mayor_1..Mayor_5, Grand_1..Grand_5.
struct jackpot_lamp {
    enum set_t { Mini, Minor, Mayor, Grand } set;
    int i;
};
// What follows a row: the run detection and the clear of the hole's run hint.
enum class after_row { nothing, runs_then_clear, clear_then_cute_runs, clear };
using sheet_lines = std::vector<std::vector<int>>;  // the lines of each hole id, index 0 unused
struct scoring_sheet {
    sheet_lines lines;
    number_layout numbers = number_layout::none;
    after_row after = after_row::nothing;
    std::vector<std::vector<jackpot_lamp>> lamps{};  // by hole id
    std::vector<int> wheel_steps{};                  // by hole id
};

// How a machine's holes show what they stand for (holes/hole_labels.cpp): the number they light
// with the shared-line mark on holes 12 to 15, the Metro station, the Misterio identity, Cute's
// numbers and marks, Halloween's colour lines, or Rock's tiles.
enum class hole_label_style { none, numbers, stations, misterio, cute, halloween, rock };

// What a machine's holes draw (holes/hueco_draw.cpp).
struct hole_drawing_rule {
    int mesa = 0;                // filled in from the descriptor
    int hint_limit = 0;          // hints show while fewer balls than this have settled
    bool bonus_mark = false;     // the random-bonus mark
    bool run_hint_base = true;   // the base of an empty hole may be the run hint
    std::array<int, 15> threshold{};  // line 1..14: the count one short of paying, -1 none
    // The machine's own layer; `shuffle`: the holes shuffle their ids, so they draw their plain
    // look, the one-short ring and their label only.
    enum layer_t { none, gift_marks, stop_marks, card_glows, jackpot_hints, wheel_target, shuffle } layer = none;
};
// Lines `first`..`last` stand one short of paying at count `t`.
struct threshold_span {
    int first, last, t;
};
// The thresholds of a rule: -1 (none) but for the spans given.
std::array<int, 15> line_thresholds(std::initializer_list<threshold_span> spans);

// The range a free line counter of the round gifts is drawn from; {0, 0} draws none.
struct gift_range {
    int lo = 0, hi = 0;
    bool none() const { return lo == 0 && hi == 0; }
};

// The number runs a machine pays: runs from `shortest` lit numbers on, the flag of that length
// on line `first_line` and each longer one on the next; a new run clears lines `clear_first` to
// `clear_last` (the run flags, and on Carnaval its wheel flags too).
struct run_rule {
    int shortest = 4, first_line = 10;
    int clear_first = 10, clear_last = 20;
};

// A machine's colours of its holes and their labels; holes/hole_art.cpp paints the machine's
// copies of the hole and label pictures in them.
struct hole_look {
    engine::rgba rim, rim_dark, rim_light;  // the metal ring
    engine::rgba pit_in, pit_out;           // the well, centre to edge
    engine::rgba lit;                       // a hole that took its ball; the card glow and wheel target
    engine::rgba hot;                       // one short of a line
    engine::rgba run;                       // a ball here would complete a run
    engine::rgba gift, gift_trim;           // gift hole, Metro stop
    engine::rgba plate, plate_edge, ink, ink_edge;  // the labels
    bool stop_ring = false;  // the gift ring carries stops (Metro) instead of bows
};

// The machine's range of prize flags (`respuesta`), the selector's progress.
struct flag_range {
    int first = 0, last = 0;
    int count() const { return last - first + 1; }
};

// The prize-lamp board `tablero` on a machine, where it differs from the common one: its picture
// strip, the base frame its lamps stand on (and the one a lit lamp stands on), a frame drawn over
// a lit lamp, and lamps that light by the machine's own counters instead of the board's table.
struct board_look {
    std::string_view sprite{};  // taken one frame after the lamp's creation; "" keeps "stablero"
    int base = 0;
    int lit_base = -1;     // -1: `base`
    int lit_overlay = -1;  // -1: none
    // Lamps 1..own_last show frame `own_symbol` and are lit while `own_lit` says so; the board's
    // lamp table then serves none of its lamps.
    int own_last = 0;
    int own_symbol = 0;
    std::function<bool(const globals&, int lamp)> own_lit{};
};

struct machine_descriptor {
    int mesa = 0;
    std::string_view name{};  // "Monkey", for logs and tests
    std::string_view room{};  // "Pinball_Monkey"; empty for a dormant machine no room selects
    // The machine's tile in the selector: its frame (-1 for none) and its title.
    int tile = -1;
    std::string_view title{};
    // The ball rule; none on PAC, where every shot is settled by its entrance.
    std::optional<ball_rule> rule{};
    std::optional<flag_range> flags{};
    // What the machine runs on a landing before its ball rule decides.
    std::function<void(pinball_game&, hueco&)> landing_feature{};
    end_path end{};

    // The machine's own steps of a round start (round_start in core/round_actions.cpp), in this
    // order: `round_gifts` right after the round gifts are drawn, `round_setup` once the gift
    // numbers are lit (it receives the play button), `round_cards` after the line counters and
    // card counts are cleared.
    std::function<void(pinball_game&)> round_gifts{};
    std::function<void(pinball_game&, botones& play_button)> round_setup{};
    std::function<void(pinball_game&)> round_cards{};
    // An intro that takes over the round start (Payaso): it runs in place of the gifts and
    // `round_setup`, the first ball waits for it, and `ball_coming` says while it holds one back.
    std::function<void(pinball_game&, botones& play_button)> round_intro{};
    std::function<bool(pinball_game&)> ball_coming{};
    // The table buttons' alarms (the intro's stages, Dracula's gift-line draw).
    std::function<void(pinball_game&, botones& button, int alarm)> button_alarm{};
    // The machine's own clears when a win is collected.
    std::function<void(pinball_game&)> round_collect{};
    // What plays at a round start, and when an extra ball is bought.
    std::vector<std::string_view> start_sounds{"aregalo"};
    std::string_view extra_ball_sound = "inicio";
    // The retry button (`boton_4`): brings the ball back; nothing on a machine without one.
    std::function<void(pinball_game&)> retry{};

    // The machine's own resets when its room starts.
    std::function<void(pinball_game&)> room_start{};

    // The settlement at the round end: `settle_before` runs before the rows are read,
    // `settle_after` after them; `prize_multiplier` multiplies the rows that say so (1 without).
    std::function<void(pinball_game&)> settle_before{};
    std::function<void(pinball_game&)> settle_after{};
    std::function<double(pinball_game&)> prize_multiplier{};

    // Pieces of the field.
    // The holes speak their number when a ball settles.
    bool voices = false;
    // Every new ball sets the holes shuffling their ids for a second (Misterio).
    bool shuffles_holes = false;
    // Poker's tall card field: pins and the gate add a push down, catch bars push the ball
    // aside, the fall is not capped and the pins never sleep.
    bool card_field = false;
    // A ball leaving the table (removed).
    std::function<void(pinball_game&)> ball_gone{};
    // The money counters 5 to 7 show their ghost zeros.
    bool ghost_zeros = false;

    // The hole's drawing: `hints` on an empty hole while hints show (Poker's card glows),
    // `marks` on an empty hole whatever the ball count (Metro's stop marks). Plain functions:
    // every hole calls them in every frame.
    using hole_layer = void (*)(pinball_game&, hueco&, engine::canvas&);
    hole_layer hints = nullptr;
    hole_layer marks = nullptr;
    // A machine that scores a landing in hole `idd` itself instead of by a scoring sheet (the
    // card board of machine 12).
    std::function<void(globals&, int idd)> score_landing{};

    // The pay table read at the round end (none: the machine settles its own wins).
    std::optional<prize_table> prizes{};
    // The coin-value input is refused while this says so (the fruit board while a cycle it
    // charged at the old value is still open).
    std::function<bool(pinball_game&)> coin_value_locked{};
    // The scoring sheet (none on Poker and PAC, which score elsewhere).
    std::optional<scoring_sheet> sheet{};
    hole_label_style labels = hole_label_style::none;
    // The length of the number runs whose completion the holes hint (0: no run hints).
    int run_window = 0;
    // What the holes draw (none: they draw nothing, as on PAC and the dormant machines).
    std::optional<hole_drawing_rule> drawing{};

    // The free line counters the round gifts draw (`valor_gratis_4`..`valor_gratis_6`).
    std::array<gift_range, 3> free_lines{};
    // The number runs it pays and the lines a new run clears.
    run_rule runs{};
    // The retry button (`boton_4`) is lit and takes a press while this says so; never without.
    std::function<bool(pinball_game&)> retry_ready{};
    // The machine's own gift when the table lamps' gift blink ends, drawn once (Metro's
    // station pair).
    std::function<void(pinball_game&)> lamp_gift{};
    // The look of its holes (none: the neutral look).
    std::optional<hole_look> holes{};
    // What its room holds (none: a dormant machine whose room, if any, sets itself up).
    std::optional<room_spec> pieces{};
    // The balls' scale on this table, set again in every step (PAC's small balls); 0: as made.
    double ball_scale = 0;
    // Its prize-lamp board's look (none: the common one).
    std::optional<board_look> board{};
};

// Registers a machine; a second descriptor for the same `mesa` or room is refused (it throws).
void register_machine(machine_descriptor d);
struct machine_registrar {
    explicit machine_registrar(machine_descriptor d) { register_machine(std::move(d)); }
};

// Calls `fn` for every machine registered so far, then for each one registered later: a lower
// layer fills its own table from the descriptors (the hole pictures, the room code) whatever
// the order in which the static registrars run.
void for_each_machine(std::function<void(const machine_descriptor&)> fn);

// Every registered machine, in increasing `mesa`.
const std::vector<const machine_descriptor*>& machines();
const machine_descriptor* machine_of_room(std::string_view room);
// The machine whose selector tile is frame `tile` (nullptr for none, and for any negative frame).
const machine_descriptor* machine_of_tile(int tile);

// The last number asked for and its machine: the pieces of a table ask many times a frame, and
// always for the same number. A registration forgets it (NaN: no number equals it).
struct machine_lookup {
    double mesa;
    const machine_descriptor* m;
};
extern machine_lookup last_machine_lookup;
const machine_descriptor* look_up_machine(double mesa);  // fills last_machine_lookup
inline const machine_descriptor* machine_of(double mesa) {
    return mesa == last_machine_lookup.mesa ? last_machine_lookup.m : look_up_machine(mesa);
}
inline const machine_descriptor* machine_of(int mesa) { return machine_of(static_cast<double>(mesa)); }
// The machine of the game's current `mesa`, or nullptr (menus, start-up).
const machine_descriptor* current_machine(const pinball_game& game);

// Whether the current machine refuses the coin-value input now.
bool coin_value_locked(pinball_game& game);

// Whether the current machine's retry button takes a press now.
bool retry_ready(pinball_game& game);

// Whether the current machine has Poker's card field.
bool card_field(const pinball_game& game);

// The one round end of every road: the current machine's end path, or the round end at once when
// the machine has none, or when the piece its path waits for is not in the room.
void end_round(pinball_game& game, end_cause cause);

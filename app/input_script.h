#pragma once
// Input scripts for headless runs: one event a line, in room coordinates,
//
//   FRAME press X Y              pointer goes down
//   FRAME move X Y               pointer moves
//   FRAME release X Y            pointer goes up
//   FRAME tap X Y                press, release one frame later
//   FRAME drag X1 Y1 X2 Y2 N     press at (X1, Y1), N frames of moves to (X2, Y2), release there
//   FRAME key NAME               key released (up, down, left, right, enter, backspace, escape, space)
//   FRAME text STRING            typed text (taken only while the game shows its keyboard);
//                                the rest of the line, or a "quoted string"
//   FRAME resume                 the app came back to the foreground
//   FRAME shot FILE              PNG of frame FRAME once it has run
//
// FRAME counts the frames run after the start (1 is the first); an event is fed in just before
// its frame runs. `#` starts a comment (inside an unquoted text only after a blank). A malformed
// line is an error naming the line; so is the line at which the expanded events pass
// max_script_events. A script longer than max_script_bytes is refused whole.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr std::size_t max_script_bytes = 1 << 20;
inline constexpr std::int64_t max_script_events = 1000000;

struct script_event {
    enum kind_t { press, move, release, key, text, resume, shot } kind = press;
    std::int64_t frame = 0;
    double x = 0, y = 0;  // room coordinates
    std::string arg;      // key name, typed text or file
    int line = 0;         // where it was written
};

struct input_script {
    // Expanded (a tap is a press and a release, a drag its press, moves and release) and in
    // frame order; events of one frame keep the order they were written in.
    std::vector<script_event> events;
    // The frame of the last event, 0 for an empty script.
    std::int64_t last_frame() const;
};

class script_error : public std::runtime_error {
public:
    script_error(const std::string& msg, int line) : std::runtime_error(msg), line_(line) {}
    int line() const { return line_; }  // 0 when the file itself cannot be used

private:
    int line_;
};

// `source` names the script in messages ("moves.txt:3: ...").
input_script parse_input_script(std::string_view text, const std::string& source = "input");
input_script load_input_script(const std::string& path);

// The key names a script may use.
bool known_key_name(std::string_view name);

}  // namespace app

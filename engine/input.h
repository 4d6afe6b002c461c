#pragma once
// One pointer (touch device 0 or the left mouse button), key releases, the typed-text buffer.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class key { none, up, down, left, right, enter, backspace, escape, space, other };
key key_from_name(std::string_view name);  // "up", "down", "left", "right", "enter"/"return", ...

struct pointer_state {
    bool pressed = false;   // went down this frame
    bool held = false;      // down this frame (the press frame included)
    bool released = false;  // went up this frame
    double room_x = 0, room_y = 0;  // last known position in room coordinates
    double gui_x = 0, gui_y = 0;    // and in screen-layer coordinates (1200 x 2732)
};

// What platforms feed in, between frames. At most one down or up edge is applied per frame;
// a press and release arriving together become a press frame followed by a release frame.
struct pointer_event {
    enum kind_t { down, up, move } kind = move;
    // Window position normalised to the letterboxed layer: layer coordinates 1200 x 2732
    // (the runtime maps them to room coordinates for rooms of another size).
    double gui_x = 0, gui_y = 0;
};

class input_state {
public:
    pointer_state ptr;
    // Released keys this frame.
    std::vector<key> keys_released;

    // The typed-text buffer, UTF-8; control characters never enter it.
    std::string keyboard_string;
    bool keyboard_visible = false;
    int keyboard_kind = 0;  // 1 text, 4 numbers

    // Feeding (platforms, scripts, tests).
    void queue_pointer(pointer_event e) { pending_.push_back(e); }
    void queue_key_release(key k) { pending_keys_.push_back(k); }
    // Appends typed text, dropping control characters; only while the keyboard is shown.
    void type_text(std::string_view utf8);
    void backspace();  // removes the last character (code point)
    bool pending() const { return !pending_.empty(); }

    // Called by the runtime at the start of the input phase; `room_w`/`room_h` map layer to room
    // (a room of another shape is fitted into the layer, centred, as the window shows it).
    void begin_frame(double room_w, double room_h);
    // While a full-screen advert shows no pointer input reaches the game; a press that began
    // then is swallowed until it is released.
    void set_blocked(bool b) { blocked_ = b; }
    // The edge applied this frame whether or not the game saw it: 0 none, 1 down, 2 up
    // (the advert's close button).
    int edge() const { return edge_; }
    bool down() const { return down_; }

private:
    std::deque<pointer_event> pending_;
    std::vector<key> pending_keys_;
    bool down_ = false;
    bool blocked_ = false;
    bool swallow_ = false;
    int edge_ = 0;
};

// Layer (1200 x 2732) to room coordinates for a room of the given size.
void layer_to_room(double gui_x, double gui_y, double room_w, double room_h, double& rx, double& ry);

// UTF-8 helpers shared by the text buffer and the game's name rules.
std::size_t utf8_length(std::string_view s);                 // code points
std::string utf8_truncate(std::string_view s, std::size_t n);  // first n code points
std::string strip_control(std::string_view s);              // removes < 32 and 127

}  // namespace engine

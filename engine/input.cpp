#include "engine/input.h"

#include <algorithm>
#include <cctype>

namespace engine {

key key_from_name(std::string_view name) {
    std::string n(name);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (n == "up" || n == "vk_up") return key::up;
    if (n == "down" || n == "vk_down") return key::down;
    if (n == "left" || n == "vk_left") return key::left;
    if (n == "right" || n == "vk_right") return key::right;
    if (n == "enter" || n == "return" || n == "vk_enter") return key::enter;
    if (n == "backspace" || n == "vk_backspace") return key::backspace;
    if (n == "escape" || n == "esc" || n == "vk_escape") return key::escape;
    if (n == "space" || n == "vk_space") return key::space;
    if (n.empty() || n == "none") return key::none;
    return key::other;
}

namespace {
// Length of the valid UTF-8 sequence starting at s[i], 0 when it is not one (stray continuation
// bytes, overlong forms, surrogates, values past U+10FFFF, cut-off sequences).
std::size_t utf8_seq(std::string_view s, std::size_t i, char32_t& cp) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t n;
    char32_t v;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        v = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        v = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        v = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        v = (v << 6) | (b(i + k) & 0x3F);
    }
    if ((n == 2 && v < 0x80) || (n == 3 && v < 0x800) || (n == 4 && v < 0x10000)) return 0;
    if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    cp = v;
    return n;
}
}  // namespace

std::size_t utf8_length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string utf8_truncate(std::string_view s, std::size_t n) {
    std::size_t count = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == n) break;
            ++count;
        }
    }
    return std::string(s.substr(0, i));
}

std::string strip_control(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127) continue;
        out.push_back(ch);
    }
    return out;
}

void input_state::type_text(std::string_view utf8) {
    if (!keyboard_visible) return;
    // Only whole, valid characters enter the buffer, and never a control character: a name or
    // a code cannot carry a line break into a save file or a URL.
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        std::size_t n = utf8_seq(utf8, i, cp);
        if (n == 0) {
            ++i;
            continue;
        }
        if (cp >= 32 && cp != 127) keyboard_string.append(utf8.substr(i, n));
        i += n;
    }
}

void input_state::backspace() {
    if (!keyboard_visible || keyboard_string.empty()) return;
    std::size_t i = keyboard_string.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(keyboard_string[i]) & 0xC0) != 0x80) break;
    }
    keyboard_string.erase(i);
}

void layer_to_room(double gui_x, double gui_y, double room_w, double room_h, double& rx, double& ry) {
    const double lw = 1200, lh = 2732;
    if (room_w <= 0 || room_h <= 0 || (room_w == lw && room_h == lh)) {
        rx = gui_x;
        ry = gui_y;
        return;
    }
    double s = std::min(lw / room_w, lh / room_h);
    double ox = (lw - room_w * s) / 2, oy = (lh - room_h * s) / 2;
    rx = (gui_x - ox) / s;
    ry = (gui_y - oy) / s;
}

void input_state::begin_frame(double room_w, double room_h) {
    ptr.pressed = false;
    ptr.released = false;
    edge_ = 0;
    keys_released.assign(pending_keys_.begin(), pending_keys_.end());
    pending_keys_.clear();

    // Moves up to the next edge, then at most one edge: a press and a release that arrive
    // together become a press frame and then a release frame.
    while (!pending_.empty()) {
        const pointer_event& e = pending_.front();
        if (e.kind != pointer_event::move) {
            bool is_down = e.kind == pointer_event::down;
            if (is_down != down_) {
                if (edge_ != 0) break;
                down_ = is_down;
                edge_ = is_down ? 1 : 2;
            }
        }
        ptr.gui_x = e.gui_x;
        ptr.gui_y = e.gui_y;
        pending_.pop_front();
        if (edge_ != 0) break;
    }
    layer_to_room(ptr.gui_x, ptr.gui_y, room_w, room_h, ptr.room_x, ptr.room_y);

    if (blocked_) {
        if (edge_ == 1) swallow_ = true;
        if (edge_ == 2) swallow_ = false;
        if (down_) swallow_ = true;
        ptr.held = false;
        return;
    }
    if (swallow_) {
        // The press belonged to the advert: its hold and release do not reach the game.
        if (!down_) swallow_ = false;
        ptr.held = false;
        return;
    }
    ptr.pressed = edge_ == 1;
    ptr.released = edge_ == 2;
    ptr.held = down_;
}

}  // namespace engine

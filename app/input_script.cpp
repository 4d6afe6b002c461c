#include "app/input_script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/numtext.h"

namespace app {

namespace {

constexpr std::int64_t max_frame = 100000000;
constexpr int max_drag_frames = 100000;

// A carriage return counts as blank, so lines ending in CR LF parse like those ending in LF.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits off the next blank-separated word; empty at the end.
std::string_view next_word(std::string_view& s) {
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !blank(s[j])) ++j;
    std::string_view w = s.substr(i, j - i);
    // The blank that ended the word stays in `s`: "10 tap 5" gives the word "10" and leaves " tap
    // 5".
    s.remove_prefix(j);
    return w;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Drops a comment: a '#' at the start or after a blank.
std::string_view strip_comment(std::string_view s) {
    // In "a#b # c" the first '#' follows a letter and stays; the second follows a blank, so "a#b "
    // is returned, trailing blank included.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || blank(s[i - 1]))) return s.substr(0, i);
    return s;
}

bool to_number(std::string_view w, double& out) {
    double v = 0;
    // Infinity and NaN are refused even if the parser takes them, so script coordinates are
    // finite.
    if (!engine::parse_num(w, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool to_int(std::string_view w, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    return engine::parse_whole(w, lo, hi, out);
}

}  // namespace

bool known_key_name(std::string_view n) {
    static const char* names[] = {"up", "down", "left", "right", "enter", "return", "backspace", "escape", "space"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* k) { return n == k; });
}

std::int64_t input_script::last_frame() const {
    std::int64_t f = 0;
    // Looks at every event, so the result does not depend on the list being sorted.
    for (const auto& e : events) f = std::max(f, e.frame);
    return f;
}

input_script parse_input_script(std::string_view text, const std::string& source) {
    input_script out;
    if (text.size() > max_script_bytes)
        throw script_error(source + ": the input script is larger than " + std::to_string(max_script_bytes) + " bytes", 0);
    int line_no = 0;
    std::size_t pos = 0;
    // `<=` together with the text.size() + 1 below gives the piece after the last newline its own
    // turn and then ends the loop. An empty text takes one turn, as a blank line.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++line_no;
        auto fail = [&](const std::string& what) -> script_error {
            return script_error(source + ":" + std::to_string(line_no) + ": " + what, line_no);
        };
        // Every line's events count against one cap, so that no script asks for unbounded memory.
        auto room_for = [&](std::int64_t n) {
            // Called before events are appended, so a drag that would pass the cap fails before
            // its moves take up memory.
            if (static_cast<std::int64_t>(out.events.size()) + n > max_script_events)
                throw fail("the script expands to more than " + std::to_string(max_script_events) + " events");
        };

        std::string_view rest = raw;
        std::string_view first = next_word(rest);
        if (first.empty() || first[0] == '#') continue;  // blank line or comment
        std::int64_t frame = 0;
        if (!to_int(first, 0, max_frame, frame)) throw fail("expected a frame number, found '" + std::string(first) + "'");
        std::string_view verb = next_word(rest);
        if (verb.empty() || verb[0] == '#') throw fail("missing event after the frame number");

        script_event e;
        e.frame = frame;
        e.line = line_no;
        if (verb == "text") {
            // The text runs to the end of the line; quotes keep blanks and '#'.
            std::string_view t = rest;
            if (!t.empty() && blank(t.front())) t.remove_prefix(1);
            std::string_view tt = trim(t);
            if (!tt.empty() && tt.front() == '"') {
                std::string value;
                std::size_t i = 1;
                bool closed = false;
                for (; i < tt.size(); ++i) {
                    // A backslash takes the next character as it is: \" yields a quote and \n a
                    // plain n. As the very last character it is kept, and the text then counts as
                    // unterminated.
                    if (tt[i] == '\\' && i + 1 < tt.size()) {
                        value += tt[++i];
                    } else if (tt[i] == '"') {
                        closed = true;
                        ++i;
                        break;
                    } else {
                        value += tt[i];
                    }
                }
                if (!closed) throw fail("unterminated quoted text");
                // Only blanks or a comment may follow the closing quote; a '#' directly after it
                // is at index 0 of this piece and so starts a comment too.
                if (!trim(strip_comment(tt.substr(i))).empty()) throw fail("unexpected text after the closing quote");
                e.arg = value;
            } else {
                e.arg = std::string(trim(strip_comment(t)));
            }
            if (e.arg.empty()) throw fail("text needs a STRING");
            e.kind = script_event::text;
            room_for(1);
            out.events.push_back(e);
            continue;
        }

        // Every other event: words up to a comment.
        std::string_view body = strip_comment(rest);
        std::vector<std::string_view> args;
        for (std::string_view w = next_word(body); !w.empty(); w = next_word(body)) args.push_back(w);
        // Has to run before `number` or a direct args[i], which index without a check. Extra words
        // fail just like missing ones.
        auto need = [&](std::size_t n, const char* usage) {
            if (args.size() != n) throw fail(std::string("expected '") + usage + "'");
        };
        auto number = [&](std::size_t i, const char* what) {
            double v;
            if (!to_number(args[i], v)) throw fail(std::string("malformed ") + what + " '" + std::string(args[i]) + "'");
            return v;
        };

        if (verb == "press" || verb == "move" || verb == "release" || verb == "tap") {
            std::string usage = "FRAME " + std::string(verb) + " X Y";
            need(2, usage.c_str());
            e.x = number(0, "X");
            e.y = number(1, "Y");
            room_for(verb == "tap" ? 2 : 1);
            if (verb == "tap") {
                if (frame + 1 > max_frame) throw fail("frame number too large");
                e.kind = script_event::press;
                // The same record is appended twice: a tap on frame 5 gives a press on 5 and a
                // release on 6 at the same point.
                out.events.push_back(e);
                e.kind = script_event::release;
                e.frame = frame + 1;
                out.events.push_back(e);
            } else {
                e.kind = verb == "press" ? script_event::press : verb == "move" ? script_event::move
                                                                                 : script_event::release;
                out.events.push_back(e);
            }
        } else if (verb == "drag") {
            need(5, "FRAME drag X1 Y1 X2 Y2 N");
            double x1 = number(0, "X1"), y1 = number(1, "Y1"), x2 = number(2, "X2"), y2 = number(3, "Y2");
            std::int64_t n = 0;
            if (!to_int(args[4], 0, max_drag_frames, n)) throw fail("malformed N '" + std::string(args[4]) + "'");
            if (frame + n + 1 > max_frame) throw fail("frame number too large");
            room_for(n + 2);
            e.kind = script_event::press;
            e.x = x1;
            e.y = y1;
            out.events.push_back(e);
            for (std::int64_t i = 1; i <= n; ++i) {
                e.kind = script_event::move;
                e.frame = frame + i;
                // From x1 = 0 to x2 = 10 with n = 4 the moves land on 2.5, 5, 7.5 and 10, so the
                // last move already reaches the end point. With n = 0 the loop does not run and
                // nothing is divided by zero.
                e.x = x1 + (x2 - x1) * static_cast<double>(i) / static_cast<double>(n);
                e.y = y1 + (y2 - y1) * static_cast<double>(i) / static_cast<double>(n);
                out.events.push_back(e);
            }
            e.kind = script_event::release;
            // A drag on frame 10 with n = 4 presses on 10, moves on 11 to 14 and releases on 15.
            e.frame = frame + n + 1;
            e.x = x2;
            e.y = y2;
            out.events.push_back(e);
        } else if (verb == "key") {
            need(1, "FRAME key NAME");
            if (!known_key_name(args[0])) throw fail("unknown key '" + std::string(args[0]) + "'");
            room_for(1);
            e.kind = script_event::key;
            e.arg = std::string(args[0]);
            out.events.push_back(e);
        } else if (verb == "resume") {
            need(0, "FRAME resume");
            room_for(1);
            e.kind = script_event::resume;
            out.events.push_back(e);
        } else if (verb == "shot") {
            need(1, "FRAME shot FILE");
            room_for(1);
            e.kind = script_event::shot;
            e.arg = std::string(args[0]);
            out.events.push_back(e);
        } else {
            throw fail("unknown event '" + std::string(verb) + "'");
        }
    }
    // Lines may be written out of frame order, and a drag reaches into later frames. run walks the
    // list once with a single index, so it needs this order.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const script_event& a, const script_event& b) { return a.frame < b.frame; });
    return out;
}

input_script load_input_script(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw script_error(path + ": is a folder, not an input script", 0);
    std::ifstream f(path, std::ios::binary);
    if (!f) throw script_error(path + ": cannot read the input script", 0);
    // Read no more than the cap allows (a device such as /dev/zero never ends).
    std::string text(max_script_bytes + 1, '\0');
    // The buffer is one byte over the cap, so a file that is too long fills it and
    // parse_input_script refuses the size.
    f.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eof and fail, which is normal here; only bad marks a
    // read error.
    if (f.bad()) throw script_error(path + ": cannot read the input script", 0);
    text.resize(static_cast<std::size_t>(f.gcount()));
    return parse_input_script(text, path);
}

}  // namespace app

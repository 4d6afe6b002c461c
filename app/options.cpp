/*
 * Builds the options of a run from environment variables and the command line. The table in
 * flags() drives all of it: parse_options looks a flag up there and calls its setter, env_name
 * derives the variable from the same name, and help_text prints the entry, so a flag added to the
 * table works in all three. Environment values are applied first and arguments after them to the
 * same object, so a later value replaces an earlier one. The first bad value stops the parse with
 * exit code 2 and a message.
 */
#include "app/options.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/numtext.h"


namespace app {

namespace {

bool parse_u64(const std::string& s, std::uint64_t& out) { return engine::parse_whole(s, out); }

bool parse_int_range(const std::string& s, int lo, int hi, int& out) {
    std::int64_t v = 0;
    // Parsed in 64 bits and narrowed only once parse_whole has accepted the value for lo to hi.
    if (!engine::parse_whole(s, lo, hi, v)) return false;
    out = static_cast<int>(v);
    return true;
}

bool parse_bool(const std::string& s, bool& out) {
    std::string l;
    // The cast matters: std::tolower is undefined for a negative char.
    for (char c : s) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (l == "1" || l == "true" || l == "yes" || l == "on") {
        out = true;
        return true;
    }
    // An empty text counts as false, so PINBALL_MUTE set to nothing and --mute= both turn the
    // switch off.
    if (l == "0" || l == "false" || l == "no" || l == "off" || l.empty()) {
        out = false;
        return true;
    }
    return false;
}

// An http:// or https:// address with a host ("http://" alone or "http://:80/x" names none).
bool parse_url(const std::string& s, std::string& out) {
    // Length of the matched prefix, 0 when neither fits. rfind from position 0 can match only at
    // the start; the comparison is case-sensitive.
    std::size_t scheme = s.rfind("http://", 0) == 0 ? 7 : s.rfind("https://", 0) == 0 ? 8 : 0;
    if (scheme == 0) return false;
    if (s.find_first_of(" \t\r\n") != std::string::npos) return false;
    std::string_view authority = std::string_view(s).substr(scheme);
    // Leaves the part before the path, query or fragment: "user@host:80/x" becomes "user@host:80",
    // and the next line drops everything up to the last '@'.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        // A bracketed IPv6 host has colons of its own, so it is cut at ']' instead of ':'.
        // "[::1]:80" gives "::1"; close == 1 means empty brackets.
        if (close == std::string_view::npos || close == 1) return false;
        host = host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return false;
    out = s;
    return true;
}

bool parse_ads(const std::string& s, engine::ads_mode& out) {
    if (s == "fill") out = engine::ads_mode::fill;
    else if (s == "fail") out = engine::ads_mode::fail;
    else if (s == "slow") out = engine::ads_mode::slow;
    else if (s == "none") out = engine::ads_mode::none;
    else return false;
    return true;
}

bool nonempty(const std::string& s, std::string& out) {
    if (s.empty()) return false;
    out = s;
    return true;
}

// One flag of the command line. `set` parses the value into the options and returns false for a
// malformed one, leaving the field as it was; parse_options then prints `expects`.
struct flag_spec {
    const char* name;     // without the leading "--"
    const char* metavar;  // nullptr: a switch without a value
    const char* expects;  // what a well-formed value looks like, for the error message
    const char* help;
    std::function<bool(options&, const std::string&)> set;
};

const std::vector<flag_spec>& flags() {
    // Built on first use and kept until the program ends, so the pointers find_flag returns into
    // it stay valid.
    static const std::vector<flag_spec> table = {
        {"data-dir", "DIR", "a folder", "storage folder for the save files and the log (default: the platform's per-user data folder)",
         [](options& o, const std::string& v) { return nonempty(v, o.data_dir); }},
        {"server", "URL", "an http:// or https:// address with a host", "the maker's web server address",
         [](options& o, const std::string& v) { return parse_url(v, o.server); }},
        {"seed", "N", "a whole number 0 or more", "seed of the random generator (default: from the clock)",
         [](options& o, const std::string& v) {
             // Parsed into a local first, so the optional stays as it was when the value is bad;
             // date, time and frames do the same.
             std::uint64_t s;
             if (!parse_u64(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"date", "YYYY-MM-DD", "a date YYYY-MM-DD", "fixes the calendar (the weekday follows)",
         [](options& o, const std::string& v) {
             date_value d;
             if (!parse_date(v, d)) return false;
             o.date = d;
             return true;
         }},
        {"time", "HH:MM", "a time HH:MM", "fixes the clock",
         [](options& o, const std::string& v) {
             time_value t;
             if (!parse_time(v, t)) return false;
             o.time = t;
             return true;
         }},
        {"ads", "MODE", "fill, fail, slow or none", "advert simulation: fill, fail, slow or none (default fill)",
         [](options& o, const std::string& v) { return parse_ads(v, o.ads); }},
        {"headless", nullptr, "true or false", "no window and no sound device",
         [](options& o, const std::string& v) { return parse_bool(v, o.headless); }},
        {"frames", "N", "a whole number 0 or more", "stop after N frames (headless default: the input script's length + 1, or 600)",
         [](options& o, const std::string& v) {
             // Zero is allowed and ends the run before its first frame. The upper limit equals
             // max_frame of the input scripts.
             int n;
             if (!parse_int_range(v, 0, 100000000, n)) return false;
             o.frames = n;
             return true;
         }},
        {"input", "FILE", "a file", "input script: one event a line (press, move, release, tap, drag, key, text, resume, shot)",
         [](options& o, const std::string& v) { return nonempty(v, o.input); }},
        {"screenshot", "FILE", "a file", "PNG of the last frame",
         [](options& o, const std::string& v) { return nonempty(v, o.screenshot); }},
        {"room", "NAME", "a room name", "go to that room through the loading room once start-up has run",
         [](options& o, const std::string& v) { return nonempty(v, o.room); }},
        {"state", "FILE", "a file", "at exit, a JSON object with every global, \"room\" and \"frame\"",
         [](options& o, const std::string& v) { return nonempty(v, o.state); }},
        {"log", "FILE", "a file", "debug log file (default: game.log in the storage folder)",
         [](options& o, const std::string& v) { return nonempty(v, o.log); }},
        {"window", "WxH", "a size WxH such as 540x1229", "window size in pixels (default 540x1229)",
         [](options& o, const std::string& v) { return parse_window(v, o.window_w, o.window_h); }},
        {"fullscreen", nullptr, "true or false", "full screen",
         [](options& o, const std::string& v) { return parse_bool(v, o.fullscreen); }},
        {"mute", nullptr, "true or false", "no sound",
         [](options& o, const std::string& v) { return parse_bool(v, o.mute); }},
        {"offline", nullptr, "true or false", "behave as if there were no network connection",
         [](options& o, const std::string& v) { return parse_bool(v, o.offline); }},
        {"store-url", "URL", "an http:// or https:// address with a host", "the game's store page",
         [](options& o, const std::string& v) { return parse_url(v, o.store_url); }},
        {"review-url", "URL", "an http:// or https:// address with a host", "the store review page",
         [](options& o, const std::string& v) { return parse_url(v, o.review_url); }},
        {"social-url-1", "URL", "an http:// or https:// address with a host", "first social page",
         [](options& o, const std::string& v) { return parse_url(v, o.social_url_1); }},
        {"social-url-2", "URL", "an http:// or https:// address with a host", "second social page",
         [](options& o, const std::string& v) { return parse_url(v, o.social_url_2); }},
        {"group-url", "URL", "an http:// or https:// address with a host", "social group page",
         [](options& o, const std::string& v) { return parse_url(v, o.group_url); }},
        {"help", nullptr, "true or false", "this list",
         [](options& o, const std::string& v) { return parse_bool(v, o.help); }},
    };
    return table;
}

std::string env_name(const char* flag) {
    std::string s = "PINBALL_";
    // "store-url" becomes PINBALL_STORE_URL.
    for (const char* p = flag; *p; ++p) s += *p == '-' ? '_' : static_cast<char>(std::toupper(*p));
    return s;
}

const flag_spec* find_flag(const std::string& name) {
    for (const auto& f : flags())
        if (name == f.name) return &f;
    return nullptr;
}

// Quotes a value for a message, keeping it on one line.
std::string shown(const std::string& v) {
    std::string s = "'";
    // A newline in a value would split the message. The cast keeps bytes from 128 up, such as
    // those of UTF-8 text, from comparing as negative and turning into '?'.
    for (char c : v) s += (static_cast<unsigned char>(c) < 32) ? '?' : c;
    return s + "'";
}

}  // namespace

bool parse_date(const std::string& s, date_value& out) {
    // The shape is checked first, so the substr calls below stay in range and 2024-2-9 is refused
    // for its length.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    int y, m, d;
    if (!parse_int_range(s.substr(0, 4), 1, 9999, y) || !parse_int_range(s.substr(5, 2), 1, 12, m) ||
        !parse_int_range(s.substr(8, 2), 1, 31, d))
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // 2024 divides by 4 and not by 100, so February has 28 + 1 = 29 days; 1900 divides by 100 but
    // not by 400 and keeps 28.
    int last = days[m - 1] + (m == 2 && leap ? 1 : 0);
    if (d > last) return false;
    out = date_value{y, m, d};
    return true;
}

bool parse_time(const std::string& s, time_value& out) {
    if (s.size() != 5 || s[2] != ':') return false;
    int h, m;
    if (!parse_int_range(s.substr(0, 2), 0, 23, h) || !parse_int_range(s.substr(3, 2), 0, 59, m)) return false;
    out = time_value{h, m};
    return true;
}

bool parse_window(const std::string& s, int& w, int& h) {
    // "540x1229" splits at index 3 into "540" and "1229".
    auto x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    int pw, ph;
    if (!parse_int_range(s.substr(0, x), 1, 16384, pw) || !parse_int_range(s.substr(x + 1), 1, 16384, ph))
        return false;
    // Stored only when both sides are good, so a bad height does not leave half a new size behind.
    w = pw;
    h = ph;
    return true;
}

env_lookup process_env() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* v = std::getenv(name.c_str());
        if (!v) return std::nullopt;
        // Copied at once, because the memory behind getenv may change later. A variable set to
        // nothing gives an empty string, not nullopt, so its setter still runs.
        return std::string(v);
    };
}

parse_result parse_options(const std::vector<std::string>& args, const env_lookup& env) {
    parse_result r;
    // Returns a copy of `r` that also holds the options set before the error, so callers have to
    // look at exit_code first.
    auto fail = [&](std::string msg) {
        r.exit_code = 2;
        r.error = "pinball: " + msg + "\nTry 'pinball --help' for the list of options.";
        return r;
    };
    // Environment first; the command line overrides it.
    if (env) {
        for (const auto& f : flags()) {
            std::string var = env_name(f.name);
            std::optional<std::string> v = env(var);
            if (!v) continue;
            // A bad variable fails here, before the arguments are read, even when one of them sets
            // the same flag.
            if (!f.set(r.opts, *v))
                return fail("malformed value " + shown(*v) + " in " + var + " (expected " + f.expects + ")");
        }
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // There are no positional arguments: a word without two leading dashes is refused, and so
        // is a bare "--", which has size 2.
        if (a.rfind("--", 0) != 0 || a.size() == 2) return fail("unexpected argument " + shown(a));
        std::string name = a.substr(2), value;
        bool inline_value = false;
        // Splits at the first '=' only, so --room=a=b gives the name "room" and the value "a=b".
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inline_value = true;
        }
        const flag_spec* f = find_flag(name);
        if (!f) return fail("unknown option " + shown("--" + name));
        if (!f->metavar) {
            // A switch does not take the next argument: --mute=false works, while in --mute false
            // the second word is refused as unexpected.
            if (!inline_value) value = "true";
        } else if (!inline_value) {
            // A following word that starts with "--" is read as the next option, not as the value;
            // the --flag=VALUE form can still pass such a text.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return fail("option '--" + name + "' needs a value (" + f->expects + ")");
            value = args[++i];
        }
        if (!f->set(r.opts, value))
            return fail("malformed value " + shown(value) + " for '--" + name + "' (expected " + f->expects + ")");
    }
    return r;
}

parse_result parse_options(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    return parse_options(args, process_env());
}

std::string help_text() {
    std::ostringstream o;
    o << "Pinball Casino\n\n"
         "Usage: pinball [options]\n\n"
         "Each option can also be set by an environment variable (shown on the right);\n"
         "the command line wins. Values go as --flag VALUE or --flag=VALUE.\n\n";
    for (const auto& f : flags()) {
        std::string left = std::string("  --") + f.name + (f.metavar ? std::string(" ") + f.metavar : "");
        // Pads the left column to 26 characters: "  --seed N" has 10 and gets 16 blanks. A longer
        // entry gets two blanks instead, so its help text never touches it.
        if (left.size() < 26) left.resize(26, ' ');
        else left += "  ";
        o << left << f.help << "  [" << env_name(f.name) << "]\n";
    }
    o << "\nAn unknown option or a malformed value stops with exit status 2.\n";
    return o.str();
}

}  // namespace app

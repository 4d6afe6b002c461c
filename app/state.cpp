/*
 * Walks the game's globals with a field visitor, either gathering them all into one JSON object or
 * picking a single one out by name. Both ways go through the same g.g.visit call, so a global's
 * key in the dump is also the name read_global takes for it. The room and frame entries don't come
 * from that walk: they are added after it, from the game itself.
 */
#include "app/state.h"

#include <cmath>

#include "core/game.h"

namespace app {

namespace {

nlohmann::json number_json(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // Below 2^53 a whole double converts to long long exactly, so 3.0 is written as 3 while 2.5
    // stays a fraction. The bound also keeps the cast in range.
    if (v == std::floor(v) && std::fabs(v) < 9007199254740992.0) return static_cast<long long>(v);
    return v;
}

class json_writer : public engine::field_visitor {
public:
    explicit json_writer(nlohmann::json& j) : j_(j) {}
    void num(std::string_view n, double& v) override { j_[std::string(n)] = number_json(v); }
    void text(std::string_view n, std::string& v) override { j_[std::string(n)] = v; }
    void flag(std::string_view n, bool& v) override { j_[std::string(n)] = v; }
    void opt_num(std::string_view n, std::optional<double>& v) override {
        // No key at all is written for an absent optional, so a reader can tell it from a present
        // 0.
        if (v) j_[std::string(n)] = number_json(*v);
    }
    void opt_text(std::string_view n, std::optional<std::string>& v) override {
        if (v) j_[std::string(n)] = *v;
    }
    void opt_flag(std::string_view n, std::optional<bool>& v) override {
        if (v) j_[std::string(n)] = *v;
    }

private:
    nlohmann::json& j_;
};

class finder : public engine::field_visitor {
public:
    explicit finder(std::string_view name) : name_(name) {}
    // Stays empty when no name matches, or when the match is an absent optional.
    std::optional<global_value> found;
    void num(std::string_view n, double& v) override {
        if (n == name_) found = v;
    }
    void text(std::string_view n, std::string& v) override {
        if (n == name_) found = v;
    }
    void flag(std::string_view n, bool& v) override {
        if (n == name_) found = v;
    }
    void opt_num(std::string_view n, std::optional<double>& v) override {
        if (n == name_ && v) found = *v;
    }
    void opt_text(std::string_view n, std::optional<std::string>& v) override {
        if (n == name_ && v) found = *v;
    }
    void opt_flag(std::string_view n, std::optional<bool>& v) override {
        if (n == name_ && v) found = *v;
    }

private:
    // Only a view: the caller's text must outlive the walk, as it does in read_global.
    std::string_view name_;
};

}  // namespace

nlohmann::json state_object(pinball_game& g) {
    nlohmann::json j = nlohmann::json::object();
    json_writer w(j);
    g.g.visit(w);
    j["room"] = g.room();
    j["frame"] = static_cast<long long>(g.frame());
    return j;
}

std::string state_json(pinball_game& g) {
    // Texts typed by the player may hold broken UTF-8: replace rather than fail the dump.
    return state_object(g).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<global_value> read_global(pinball_game& g, std::string_view name) {
    finder f(name);
    g.g.visit(f);
    return f.found;
}

}  // namespace app

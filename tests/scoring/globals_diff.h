#pragma once
// Reads every numeric global by its game name, so a test can see exactly which globals a
// script changed ("fruta_7" +1) and that nothing else moved.
#include <map>
#include <string>

#include "core/globals.h"
#include "engine/fields.h"

namespace scoring_test {

class numeric_snapshot : public engine::field_visitor {
public:
    std::map<std::string, double> values;
    void num(std::string_view name, double& v) override { values[std::string(name)] = v; }
    void text(std::string_view, std::string&) override {}
    void flag(std::string_view, bool&) override {}
    void opt_num(std::string_view name, std::optional<double>& v) override {
        if (v) values[std::string(name)] = *v;
    }
    void opt_text(std::string_view, std::optional<std::string>&) override {}
    void opt_flag(std::string_view, std::optional<bool>&) override {}
};

inline std::map<std::string, double> snapshot(globals& g) {
    numeric_snapshot s;
    g.visit(s);
    return s.values;
}

// Every global whose value changed, with its change (after - before).
inline std::map<std::string, double> diff(const std::map<std::string, double>& before,
                                          const std::map<std::string, double>& after) {
    std::map<std::string, double> d;
    for (const auto& [k, v] : after) {
        auto it = before.find(k);
        double old = it == before.end() ? 0 : it->second;
        if (v != old) d[k] = v - old;
    }
    return d;
}

inline std::string describe(const std::map<std::string, double>& d) {
    std::string s;
    for (const auto& [k, v] : d) s += k + (v >= 0 ? "+" : "") + std::to_string(static_cast<long long>(v)) + " ";
    return s.empty() ? "(nothing)" : s;
}

}  // namespace scoring_test

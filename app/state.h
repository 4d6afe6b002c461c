#pragma once
// The game's globals by name: the --state JSON document and single reads for tests.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

class pinball_game;

namespace app {

// Every global under its name (numbered families as one key per member, "fruta_1"), absent
// optionals left out, plus "room" and "frame". Whole numbers are written without a fraction;
// non-finite ones as the strings "inf", "-inf" and "nan".
nlohmann::json state_object(pinball_game& g);
std::string state_json(pinball_game& g);

// One global by its name: a number, a text or a truth value; nullopt when there is no such
// global (or it is an absent optional).
using global_value = std::variant<double, std::string, bool>;
std::optional<global_value> read_global(pinball_game& g, std::string_view name);

}  // namespace app

#pragma once
// Reflection of named fields: the same visitor sets a placed instance's ids from a room file,
// dumps every global to the --state JSON and lets tests read fields by their game names.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class field_visitor {
public:
    virtual ~field_visitor() = default;
    virtual void num(std::string_view name, double& v) = 0;
    virtual void text(std::string_view name, std::string& v) = 0;
    virtual void flag(std::string_view name, bool& v) = 0;
    // A global whose existence the game tests: absent ones are skipped when dumped.
    virtual void opt_num(std::string_view name, std::optional<double>& v) = 0;
    virtual void opt_text(std::string_view name, std::optional<std::string>& v) = 0;
    virtual void opt_flag(std::string_view name, std::optional<bool>& v) = 0;

    // A numbered family: members first..last appear as name + "_" + i ("fruta_1").
    // `arr` is indexed by the game's own numbers (index 0 unused when first is 1).
    template <class Arr>
    void family(std::string_view name, Arr& arr, int first, int last) {
        for (int i = first; i <= last; ++i) {
            std::string key(name);
            key += '_';
            key += std::to_string(i);
            num(key, arr[i]);
        }
    }
};

}  // namespace engine

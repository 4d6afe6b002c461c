#pragma once
// Objects of other parts of the game that a test program may not hold: created by their game
// name, the real object when the program has it, else a plain stand-in registered under that
// name. Each test folder gives its stand-in the fields its tests read and write.
#include <map>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace test {

class standin_base : public engine::instance {
public:
    const engine::object_type* t = nullptr;
    const engine::object_type& type() const override { return *t; }
};

template <class Standin>
engine::instance* create_named(const std::string& name, double x = 0, double y = 0) {
    static std::map<std::string, const engine::object_type*> made;
    if (engine::find_object(name) == nullptr) {
        const std::string key = name;
        made[key] = &engine::register_object(key.c_str(), typeid(Standin), [key] {
            auto p = std::make_unique<Standin>();
            p->t = made[key];
            return p;
        });
    }
    return engine::rt().create_by_name(name, x, y);
}

}  // namespace test

/*
 * Finds active instances through the name of their object, so a caller needs no header of that
 * type. The existence test and the field write are built on the two searches.
 */
#include "core/by_name.h"

#include "engine/runtime.h"

std::vector<engine::instance*> instances_named(std::string_view object) {
    std::vector<engine::instance*> out;
    const engine::object_type* t = engine::find_object(object);
    // An unknown name or a call without a runtime gives an empty result, which turns
    // set_field_named into a no-op.
    if (t == nullptr || !engine::has_runtime()) return out;
    for (engine::instance* i : engine::rt().all_instances())
        if (i->is(*t) && i->active()) out.push_back(i);
    return out;
}

engine::instance* first_named(std::string_view object) {
    const engine::object_type* t = engine::find_object(object);
    if (t == nullptr || !engine::has_runtime()) return nullptr;
    for (engine::instance* i : engine::rt().all_instances())
        if (i->is(*t) && i->active()) return i;
    return nullptr;
}

bool exists_named(std::string_view object) { return first_named(object) != nullptr; }

void set_field_named(std::string_view object, std::string_view field, double v) {
    for (engine::instance* i : instances_named(object)) i->set_field(field, v);
}

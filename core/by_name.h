#pragma once
// Instances of objects reached by their game name, for objects whose code lives elsewhere (or
// does not exist yet): an unknown object simply has no instances.
#include <string_view>
#include <vector>

#include "engine/instance.h"

std::vector<engine::instance*> instances_named(std::string_view object);
engine::instance* first_named(std::string_view object);
bool exists_named(std::string_view object);
// Writes a numeric or flag field on every instance of the object (no instance: nothing).
void set_field_named(std::string_view object, std::string_view field, double v);

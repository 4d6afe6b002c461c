#pragma once
// Reaching another machine's object through its name, as the game does when it writes a field
// or arms an alarm "of every instance" of an object: every active instance of that object in
// creation order; with none, nothing happens.
#include <string_view>

#include "engine/runtime.h"

template <class F>
void each_named(std::string_view object, F&& f) {
    for (engine::instance* i : engine::rt().all_instances())
        if (i->active() && i->object_name() == object) f(*i);
}

inline void set_alarm_named(std::string_view object, int alarm, double frames) {
    each_named(object, [&](engine::instance& i) { i.alarm[alarm] = frames; });
}

#pragma once
// Globals of money displays, dialogs and dialog input.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

struct ui_globals {
    // The machine selector's press filter; every press a dialog handles marks it used, so the
    // press that closes a dialog never also opens a machine.
    bool _sel_touch_prev = false;       // the pointer was down in the previous step
    bool _sel_touch_consumed = false;   // the current touch has been used
    double _last_seleccion_time = 0;    // running clock (ms) at the last used touch
    // The player's identity as the header shows it: the name (at most 16 characters; absent or
    // empty until one is entered) and the id the server gave ("" until assigned).
    std::optional<std::string> name;
    std::string user;

    void visit(engine::field_visitor& v) {
        v.flag("_sel_touch_prev", _sel_touch_prev);
        v.flag("_sel_touch_consumed", _sel_touch_consumed);
        v.num("_last_seleccion_time", _last_seleccion_time);
        v.opt_text("name", name);
        v.text("user", user);
    }
};

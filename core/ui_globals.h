#pragma once
// Globals of money displays, dialogs and dialog input.
#include <array>
#include <optional>
#include <string>

#include "core/global_list.h"

// The machine selector's press filter: every press a dialog handles marks it used, so the press
// that closes a dialog never also opens a machine. The player's identity as the header shows it:
// the name (at most 16 characters; absent or empty until one is entered) and the id the server
// gave ("" until assigned).
#define UI_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                           \
    FLAG(_sel_touch_prev, false)     /* the pointer was down in the previous step */               \
    FLAG(_sel_touch_consumed, false) /* the current touch has been used */                         \
    NUM(_last_seleccion_time, 0)     /* running clock (ms) at the last used touch */               \
    OPT_TEXT(name)                                                                                 \
    TEXT(user)

struct ui_globals {
    GLOBALS_DECLARE(UI_GLOBALS)
    void visit(engine::field_visitor& v) { GLOBALS_VISIT(UI_GLOBALS) }
};


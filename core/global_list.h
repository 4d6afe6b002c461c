#pragma once
// One list per group of globals gives both its members and their names in the state dump, so the
// two cannot drift apart. A group writes its list as a macro taking the seven kinds of entry:
//
//   #define MY_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)
//       NUM(saldo, 0)              double saldo = 0;               "saldo"
//       FAMILY(fruta, 1, 23)       std::array<double, 24> fruta{};  "fruta_1" .. "fruta_23"
//       FLAG(_sel_touch_prev, false)                                bool
//       TEXT(user)                 std::string
//       OPT_NUM(_app_open_block)   std::optional<double> (OPT_FLAG bool, OPT_TEXT std::string)
//
// and then, inside the struct, GLOBALS_DECLARE(MY_GLOBALS) for the members and
// GLOBALS_VISIT(MY_GLOBALS) inside visit(). A family is indexed by the game's own numbers up to
// `last`; the entries below `first` stay unused.
#include <array>
#include <optional>
#include <string>

#include "engine/fields.h"

#define GLOBAL_DECLARE_NUM(n, init) double n = init;
#define GLOBAL_DECLARE_FAMILY(n, first, last) std::array<double, (last) + 1> n{};
#define GLOBAL_DECLARE_FLAG(n, init) bool n = init;
#define GLOBAL_DECLARE_TEXT(n) std::string n;
#define GLOBAL_DECLARE_OPT_NUM(n) std::optional<double> n;
#define GLOBAL_DECLARE_OPT_FLAG(n) std::optional<bool> n;
#define GLOBAL_DECLARE_OPT_TEXT(n) std::optional<std::string> n;

#define GLOBAL_VISIT_NUM(n, init) v.num(#n, n);
#define GLOBAL_VISIT_FAMILY(n, first, last) v.family(#n, n, first, last);
#define GLOBAL_VISIT_FLAG(n, init) v.flag(#n, n);
#define GLOBAL_VISIT_TEXT(n) v.text(#n, n);
#define GLOBAL_VISIT_OPT_NUM(n) v.opt_num(#n, n);
#define GLOBAL_VISIT_OPT_FLAG(n) v.opt_flag(#n, n);
#define GLOBAL_VISIT_OPT_TEXT(n) v.opt_text(#n, n);

#define GLOBALS_DECLARE(LIST)                                                                       \
    LIST(GLOBAL_DECLARE_NUM, GLOBAL_DECLARE_FAMILY, GLOBAL_DECLARE_FLAG, GLOBAL_DECLARE_TEXT,       \
         GLOBAL_DECLARE_OPT_NUM, GLOBAL_DECLARE_OPT_FLAG, GLOBAL_DECLARE_OPT_TEXT)
#define GLOBALS_VISIT(LIST)                                                                         \
    LIST(GLOBAL_VISIT_NUM, GLOBAL_VISIT_FAMILY, GLOBAL_VISIT_FLAG, GLOBAL_VISIT_TEXT, GLOBAL_VISIT_OPT_NUM, \
         GLOBAL_VISIT_OPT_FLAG, GLOBAL_VISIT_OPT_TEXT)

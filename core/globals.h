#pragma once
// Every global of the game, reached from every instance as game().g. Each subsystem keeps its
// own group in its own header; the names stay flat (g.saldo, g.fruta[3]).
#include "core/ads_globals.h"
#include "core/core_globals.h"
#include "core/round_globals.h"
#include "core/ui_globals.h"
#include "dormant/dormant_globals.h"
#include "frontend/frontend_globals.h"
#include "holes/holes_globals.h"
#include "machines/machines_globals.h"
#include "tables/tables_globals.h"

struct globals : core_globals, round_globals, ui_globals, ads_globals, holes_globals, tables_globals,
                 machines_globals, frontend_globals, dormant_globals {
    // Every global under its name, numbered families as one entry per member ("fruta_1").
    void visit(engine::field_visitor& v) {
        core_globals::visit(v);
        round_globals::visit(v);
        ui_globals::visit(v);
        ads_globals::visit(v);
        holes_globals::visit(v);
        tables_globals::visit(v);
        machines_globals::visit(v);
        frontend_globals::visit(v);
        dormant_globals::visit(v);
    }
};

/*
 * Joins the globals of six machines into one struct by inheritance, so their fields are reached
 * directly and a single visit covers all of them.
 */
#pragma once
// Globals of the machines, each group in its machine's folder.
#include "machines/carnival/carnival_globals.h"
#include "machines/dracula/dracula_globals.h"
#include "machines/metro/metro_globals.h"
#include "machines/pac/pac_globals.h"
#include "machines/poker/poker_globals.h"
#include "machines/rock/rock_globals.h"

struct machines_globals : carnival_globals, dracula_globals, metro_globals, pac_globals, poker_globals,
                          rock_globals {
    // This visit hides those of the bases, so each is called by its qualified name. A new base
    // needs its own call here, or its fields are not visited.
    void visit(engine::field_visitor& v) {
        carnival_globals::visit(v);
        dracula_globals::visit(v);
        metro_globals::visit(v);
        pac_globals::visit(v);
        poker_globals::visit(v);
        rock_globals::visit(v);
    }
};

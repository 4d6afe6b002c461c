#pragma once
// Globals of the gift holes of Dracula and Dinosaurs: the gift holes, the gift lines and the
// bonus reels' symbols.
#include "core/global_list.h"

#define DRACULA_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                      \
    NUM(rodillo_1, 0) NUM(rodillo_2, 1) NUM(rodillo_3, 2) /* bonus reel symbols */                 \
    FAMILY(regalo_dracula_2, 1, 3)                        /* gift lines */                         \
    FAMILY(regalo_dracula, 1, 20)                         /* gift holes */

struct dracula_globals {
    GLOBALS_DECLARE(DRACULA_GLOBALS)
    void visit(engine::field_visitor& v) { GLOBALS_VISIT(DRACULA_GLOBALS) }
};

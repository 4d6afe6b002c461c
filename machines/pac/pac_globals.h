#pragma once
// Globals of the PAC table: the chase light, its streak, the entrance lit and the prizes lit
// this round.
#include "core/global_list.h"

#define PAC_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                          \
    NUM(luz_paquito, 0) NUM(luz_acum_pac, 0) NUM(luz_entrante, 0) NUM(in_game_pac, 0)              \
    NUM(premios_pac, 0)

struct pac_globals {
    GLOBALS_DECLARE(PAC_GLOBALS)
    void visit(engine::field_visitor& v) { GLOBALS_VISIT(PAC_GLOBALS) }
};

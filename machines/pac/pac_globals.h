#pragma once
// Globals of the PAC table: the chase light, its streak, the entrance lit and the prizes lit
// this round, and the shot's judgement. The first entrance that judges a shot marks it judged
// (`pac_tiro_juzgado`) for the whole table and the reset after the shot clears the mark: later
// entrances of the same shot do nothing, so one ball cannot end the round twice (the second end
// would find the bet already at 0).
#include "core/global_list.h"

#define PAC_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                          \
    NUM(luz_paquito, 0) NUM(luz_acum_pac, 0) NUM(luz_entrante, 0) NUM(in_game_pac, 0)              \
    NUM(premios_pac, 0) NUM(pac_tiro_juzgado, 0)

struct pac_globals {
    GLOBALS_DECLARE(PAC_GLOBALS)
    void visit(engine::field_visitor& v) { GLOBALS_VISIT(PAC_GLOBALS) }
};

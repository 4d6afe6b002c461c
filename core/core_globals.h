#pragma once
// Globals of start-up, save files, the round and the loading room: the initial-value table of
// start-up, the texture manager. Numbered families are arrays indexed by the game's own numbers
// (index 0 unused).
#include <optional>
#include <string>
#include <vector>

#include "core/global_list.h"

// clang-format off
#define CORE_GLOBALS(NUM, FAMILY, FLAG, TEXT, OPT_NUM, OPT_FLAG, OPT_TEXT)                         \
    /* Numbers gifted at round start. */                                                         \
    NUM(yamelaregalaste1, 0) NUM(yamelaregalaste2, 0)                                              \
    NUM(cancion, 0)             /* current music track 0..9 */                                    \
    FAMILY(respuesta, 1, 249)   /* prize flags */                                                  \
    NUM(pelotitaskin, 0) NUM(regalo_star, 0) NUM(player_dif, 1) NUM(tutorial_visto, 0)            \
    FAMILY(compramesa, 1, 20)   /* mesitas.ini flags */                                            \
    NUM(horaprro, 0)                                                                               \
    FAMILY(ojitofresa, 1, 5)                                                                       \
    NUM(chancesperror, 2)                                                                          \
    FAMILY(fresareal, 1, 5)                                                                        \
    NUM(moned, 1)               /* coin value */                                                   \
    NUM(fk_bonus_1, 100) NUM(fk_bonus_2, 100)                                                      \
    NUM(valor, 1)               /* shown coin value, also the bet percentage */                   \
    NUM(apuesta_apostado, 2) NUM(especial_count, 99)                                               \
    FAMILY(fruta, 1, 23)        /* line counters */                                                \
    FAMILY(Numinic, 1, 20)      /* number lights */                                                \
    FAMILY(color, 1, 4)         /* Poker cards per suit */                                         \
    /* Round state. Money is double: bets reach 1e300. */                                        \
    NUM(ganado, 0) NUM(apuesta, 0) NUM(lastapuesta, 0) NUM(bolas, 0) NUM(inekite, 0)               \
    NUM(mesa, 0)                /* machine number */                                               \
    FAMILY(valor_gratis, 1, 9)  /* round-start gifts */                                            \
    NUM(incierto, 0) NUM(game_final, 0)                                                            \
    NUM(master_audio, 0) NUM(master_audiog, 1)                                                     \
    NUM(tipo_menu, 1)                                                                              \
    NUM(saldo, 0)                                                                                  \
    OPT_FLAG(_boost_apuesta_active)                                                                \
    OPT_NUM(_partidas_perdidas_seguidas)                                                           \
    OPT_FLAG(net_warned)        /* the no-connection line was logged this run */
// clang-format on

struct core_globals {
    GLOBALS_DECLARE(CORE_GLOBALS)
    // Texture manager; _tg_target_room existing means start-up has run.
    std::vector<std::string> _tg_loading_list;   // requested, not yet fetched, in request order
    std::optional<std::string> _tg_target_room;  // room name, "-1" when none stored
    double _tg_progress = 0, _tg_total_groups = 0, _tg_loaded_groups = 0;

    // Start-up has run (the texture manager's target room exists).
    bool started() const { return _tg_target_room.has_value(); }

    void visit(engine::field_visitor& v);
};

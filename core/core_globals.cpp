#include "core/core_globals.h"

#include <sstream>

void core_globals::visit(engine::field_visitor& v) {
    v.num("tiradas", tiradas);
    v.num("aumentador_brutal", aumentador_brutal);
    v.num("deboestar", deboestar);
    v.num("luz_paquito", luz_paquito);
    v.num("luz_acum_pac", luz_acum_pac);
    v.num("luz_entrante", luz_entrante);
    v.num("in_game_pac", in_game_pac);
    v.family("Grand", Grand, 1, 5);
    v.family("Mayor", Mayor, 1, 5);
    v.family("Minor", Minor, 1, 5);
    v.family("Mini", Mini, 1, 4);
    v.num("yamelaregalaste1", yamelaregalaste1);
    v.num("yamelaregalaste2", yamelaregalaste2);
    v.num("cancion", cancion);
    v.family("respuesta", respuesta, 1, 249);
    v.num("pelotitaskin", pelotitaskin);
    v.num("regalo_star", regalo_star);
    v.num("player_dif", player_dif);
    v.num("tutorial_visto", tutorial_visto);
    v.family("compramesa", compramesa, 1, 20);
    v.num("estilometro", estilometro);
    v.num("rodillo_1", rodillo_1);
    v.num("rodillo_2", rodillo_2);
    v.num("rodillo_3", rodillo_3);
    v.family("regalo_dracula_2", regalo_dracula_2, 1, 3);
    v.family("regalo_dracula", regalo_dracula, 1, 20);
    v.family("idmetro", idmetro, 1, 20);
    v.num("horaprro", horaprro);
    v.family("ojitofresa", ojitofresa, 1, 5);
    v.num("chancesperror", chancesperror);
    v.family("fresareal", fresareal, 1, 5);
    v.num("moned", moned);
    v.num("fk_bonus_1", fk_bonus_1);
    v.num("fk_bonus_2", fk_bonus_2);
    v.num("valor", valor);
    v.num("apuesta_apostado", apuesta_apostado);
    v.num("especial_count", especial_count);
    v.family("fruta", fruta, 1, 23);
    v.family("Numinic", Numinic, 1, 20);
    v.family("palo", palo, 1, 14);
    v.family("color", color, 1, 4);
    v.num("ganado", ganado);
    v.num("apuesta", apuesta);
    v.num("lastapuesta", lastapuesta);
    v.num("bolas", bolas);
    v.num("inekite", inekite);
    v.num("mesa", mesa);
    v.family("valor_gratis", valor_gratis, 1, 9);
    v.num("incierto", incierto);
    v.num("game_final", game_final);
    v.num("master_audio", master_audio);
    v.num("master_audiog", master_audiog);
    v.num("tipo_menu", tipo_menu);
    v.num("saldo", saldo);
    v.opt_flag("_boost_apuesta_active", _boost_apuesta_active);
    v.opt_num("_partidas_perdidas_seguidas", _partidas_perdidas_seguidas);
    v.opt_flag("net_warned", net_warned);
    {
        // The request list shows as one text, names joined by commas.
        std::string joined;
        for (std::size_t i = 0; i < _tg_loading_list.size(); ++i) joined += (i ? "," : "") + _tg_loading_list[i];
        const std::string before = joined;
        v.text("_tg_loading_list", joined);
        if (joined != before) {
            _tg_loading_list.clear();
            std::stringstream ss(joined);
            for (std::string item; std::getline(ss, item, ',');)
                if (!item.empty()) _tg_loading_list.push_back(item);
        }
    }
    v.opt_text("_tg_target_room", _tg_target_room);
    v.num("_tg_progress", _tg_progress);
    v.num("_tg_total_groups", _tg_total_groups);
    v.num("_tg_loaded_groups", _tg_loaded_groups);
}

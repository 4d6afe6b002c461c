/*
 * Passes the core globals to a field visitor, which may read or change them. The request list
 * travels as one joined text and is split again afterwards.
 */
#include "core/core_globals.h"

#include <sstream>

void core_globals::visit(engine::field_visitor& v) {
    GLOBALS_VISIT(CORE_GLOBALS)
    {
        // The request list shows as one text, names joined by commas.
        std::string joined;
        for (std::size_t i = 0; i < _tg_loading_list.size(); ++i) joined += (i ? "," : "") + _tg_loading_list[i];
        const std::string before = joined;
        v.text("_tg_loading_list", joined);
        // Rebuilt only when the visitor changed the text; empty names are dropped, so "a,,b" gives
        // two entries and an empty text clears the list.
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

#include "core/version_label.h"

#include "core/game.h"
#include "core/startup.h"

ENGINE_REGISTER_OBJECT(obj_versionid)

void obj_versionid::on_game_start() {
    auto& game = ::game();
    if (!game.g.started()) global_valores(game);
}

void obj_versionid::on_draw(engine::canvas& c) {
    // Centred on the label in the current font; the alignment is put back afterwards.
    const auto h = c.state.h;
    const auto v = c.state.v;
    c.state.h = engine::halign::center;
    c.state.v = engine::valign::middle;
    c.text(x, y, ::game().settings.version, 1, 1, 0, engine::c_white, 1);
    c.state.h = h;
    c.state.v = v;
}

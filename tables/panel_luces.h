#pragma once
// The lamps' legend `panel_luces`: the glass boards under a room's lamps, with the unlit sockets,
// the lines' badges, the numbers and the payouts, painted once from the room's lamp layout
// (tables/lamp_layout.h). It only draws; the lamps light up over it.
#include "engine/engine.h"

class panel_luces : public engine::instance {
    ENGINE_OBJECT(panel_luces)
public:
    void on_create() override;
};

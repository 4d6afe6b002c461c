#pragma once
// The version label: draws the build's version text; its game-start event is one of the two
// callers of start-up.
#include "engine/instance.h"

class obj_versionid : public engine::instance {
    ENGINE_OBJECT(obj_versionid)
public:
    void on_game_start() override;
    void on_draw(engine::canvas& c) override;
};

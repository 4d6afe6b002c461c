#pragma once
// The small buttons of the level menus: the player's name, the maker's two social pages, the
// Top-100 (two buttons), free coins for a video, leaving the game, the social group page, the
// sound and the game's store page. A two-function button takes its function from the frame its
// room gives it. Every one acts on a release over it, and does nothing while the input guard is
// up or the ranking overlay is shown.
#include "frontend/menu_common.h"

// What the buttons share: the touch area at the rest scale, the press feedback and the tests
// that keep a button inert.
class menu_button : public engine::instance {
public:
    front::press_feedback press;
    bool eases = true;

    void on_held() override { press.hold(); }
    void on_mouse_leave() override { press.let_go(); }
    void on_global_released() override { press.let_go(); }
    void on_released() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

protected:
    // `sprite`, its frame kept as the room gave it, animation stopped.
    void setup(const char* sprite, double rest, double held, bool eases_scale);
    virtual void act() = 0;
    int function() const { return static_cast<int>(image_index); }
};

// Opens the rename dialog (no press feedback).
class cambianombre : public menu_button {
    ENGINE_OBJECT(cambianombre)
    void on_create() override;
    void act() override;
};

// Frame 0: follow the first social page; any other: the second. Both ask first.
class deco_02 : public menu_button {
    ENGINE_OBJECT(deco_02)
    void on_create() override;
    void act() override;
};

// The Top-100 at menu level 1.
class deco_03 : public menu_button {
    ENGINE_OBJECT(deco_03)
    void on_create() override;
    void act() override;
};

// Frame 0: 1,000 coins for a video; any other: leave the game (asked first).
class deco_05 : public menu_button {
    ENGINE_OBJECT(deco_05)
    void on_create() override;
    void act() override;
};

// Frame 0: the levels chart beside the Top-100 (needs a connection); frame 1: the group page.
class deco_07 : public menu_button {
    ENGINE_OBJECT(deco_07)
    void on_create() override;
    void act() override;
};

// Sound on (0.5) and off (0).
class mute_menu : public menu_button {
    ENGINE_OBJECT(mute_menu)
    void on_create() override;
    void act() override;
    void on_draw(engine::canvas& c) override;
};

// The game's store page.
class objfps : public menu_button {
    ENGINE_OBJECT(objfps)
    void on_create() override;
    void act() override;
};

class pinball_game;
// The sound toggle itself: each of the two gains becomes 0.5 when it is 0 and 0 otherwise.
void menu_sound_toggle(pinball_game& game);

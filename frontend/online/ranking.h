#pragma once
// The ranking overlay `obj_ranking`: the shared Top-100 list over the whole screen. On opening
// it downloads the list; at menu level 1 it also writes the player's balance into the list by
// the player's id, moving the entry to its place, and uploads the list twice ("Ranking", then
// "Ranking1" once the first upload is confirmed). A drag scrolls it, a tap closes it. It is
// persistent: a room change (the level-up) does not cut its exchange short.
//
// Openers call open_ranking(); it never makes a second overlay. Buttons that must ignore
// touches while it is shown test ranking_shown().
#include <array>
#include <cstdint>
#include <string>

#include "engine/engine.h"

class pinball_game;

namespace engine {
class ini_document;
}

struct ranking_entry {
    double score = 0;
    std::string name = "NONE";
    double id = -1;  // -1: nobody's
};
constexpr int ranking_places = 101;  // places 0..100; the screen shows the first 100
using ranking_list = std::array<ranking_entry, ranking_places>;

// The list of a downloaded file, trusting nothing: a score that is not finite counts as 0,
// names lose control characters and keep at most 16 characters, an empty or non-finite id is
// -1, and the list is sorted from the highest score down (equal scores keep their order).
ranking_list ranking_read(const engine::ini_document& d);
// Every place's three keys into section "Ranking".
void ranking_write(engine::ini_document& d, const ranking_list& list);
// Writes the player's score `s` into the list by `user`: moves a found entry up past lower
// scores or down past higher ones (never past an equal one), or enters a new one below every
// entry with an equal or higher score (not at all when s is not above place 100). True when an
// upload is planned; a player without an id changes nothing.
bool ranking_merge(ranking_list& list, double s, const std::string& name, const std::string& user);
// "10000 LVL 1", "5000 LVL 2": the score in tiers of 10^9.
std::string ranking_score_text(double v);

class obj_ranking : public engine::instance {
    ENGINE_OBJECT(obj_ranking)
public:
    static constexpr double depth_shown = -9000;  // over the menus, under the dialogs
    static constexpr double close_band = 200;     // releases in the top band never close it
    static constexpr double scroll_max = 8000;

    double rank = 0;        // the player's score, the balance at opening
    double position = -1;   // 1 once an upload is planned
    double paso = 1;        // 1 download, 2 first upload, 0 done
    double getid = -1, putid = -1;
    std::string mensaje = "Cargando...";
    bool mostrar = false;   // the list is shown
    double scroll = 0, press_y = 0, finger_y = 0;
    double alpha_bg = 0;
    std::array<double, ranking_places> ids{};

    void on_create() override;
    void on_destroy() override;
    void on_alarm(int n) override;
    bool handles_web() const override { return true; }
    void on_web(const engine::web_event& e) override;
    void on_global_pressed() override;
    void on_global_held() override;
    void on_global_released() override;
    void on_draw(engine::canvas&) override {}
    void on_draw_gui(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

private:
    void merge();
    void show(const ranking_list& list);
};

// Opens the overlay at (0, 0) unless one is open; the overlay there is returned either way.
obj_ranking& open_ranking(pinball_game& game);
bool ranking_shown(pinball_game& game);

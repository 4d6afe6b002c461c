#include "machines/metro/metro_routes.h"

#include "core/game.h"
#include "core/startup.h"

namespace {

// Route sets 1..3 of each level, stations in the order the panel lists them. The four routes
// of one set never share a station.
const std::vector<std::vector<int>> facil_routes = {{2, 10}, {5, 12}, {1, 16}};
const std::vector<std::vector<int>> medio_routes = {{4, 9, 15}, {1, 8, 13}, {6, 12, 18}};
const std::vector<std::vector<int>> dificil_routes = {{1, 6, 11, 14}, {2, 7, 11, 16}, {3, 7, 17, 20}};
const std::vector<std::vector<int>> loco_routes = {{3, 8, 12, 18, 19}, {4, 9, 15, 17, 20}, {5, 9, 11, 14, 19}};

void fill(std::vector<std::vector<int>>& table, double& count, const std::vector<std::vector<int>>& routes) {
    table.assign(1, {});  // entry 0 unused
    table.insert(table.end(), routes.begin(), routes.end());
    count = static_cast<double>(routes.size());
}

}  // namespace

void metro_init_config(pinball_game& game) {
    auto& g = game.g;
    fill(g.metro_facil, g.metro_facil_count, facil_routes);
    fill(g.metro_medio, g.metro_medio_count, medio_routes);
    fill(g.metro_dificil, g.metro_dificil_count, dificil_routes);
    fill(g.metro_loco, g.metro_loco_count, loco_routes);
}

namespace {
[[maybe_unused]] const bool at_startup = [] {
    add_machine_startup(metro_init_config);
    return true;
}();
}  // namespace

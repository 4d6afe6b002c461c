/*
 * Answers whether chosen overlays are up by asking one finder per bit, stored at that bit's
 * position. Slots left null until register_overlay fills them count as closed.
 */
#include "core/input_guard.h"

#include <array>
#include <bit>

#include "core/game.h"
#include "core/modals.h"

namespace {

constexpr int kinds = 6;

std::array<bool (*)(pinball_game&), kinds>& finders() {
    // Local static, so registrars running during static initialisation find the table already
    // built.
    static std::array<bool (*)(pinball_game&), kinds> f{
        [](pinball_game& g) { return g.exists<obj_modal_reward>(); },
        [](pinball_game& g) { return g.exists<obj_modal_confirm>(); },
        [](pinball_game& g) { return g.exists<obj_modal_input>(); },
        nullptr,
        nullptr,
        nullptr,
    };
    return f;
}

}  // namespace

void register_overlay(overlay kind, bool (*present)(pinball_game&)) {
    // Expects a single bit: ranking_overlay, 1 << 5, gives slot 5.
    finders()[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(kind)))] = present;
}

bool overlay_open(pinball_game& game, unsigned which) {
    for (int i = 0; i < kinds; ++i) {
        auto present = finders()[static_cast<std::size_t>(i)];
        if ((which & (1u << i)) && present && present(game)) return true;
    }
    return false;
}

bool scr_any_modal_open() { return overlay_open(game(), modal_overlays); }

#pragma once
// The input guard: what is up over the game that keeps a press from reaching the buttons under
// it. Each caller names the overlays that block it; `scr_any_modal_open` is the common guard of
// the table and menu buttons (the dialogs, the first-play tutorial and the welcome overlay; not
// the ranking overlay nor the daily-bonus panel).
class pinball_game;

enum overlay : unsigned {
    reward_dialog = 1u << 0,
    confirm_dialog = 1u << 1,
    input_dialog = 1u << 2,
    tutorial_overlay = 1u << 3,
    welcome_overlay = 1u << 4,
    ranking_overlay = 1u << 5,
};
constexpr unsigned any_dialog = reward_dialog | confirm_dialog | input_dialog;
constexpr unsigned modal_overlays = any_dialog | tutorial_overlay | welcome_overlay;

// Whether any of the overlays in `which` is up.
bool overlay_open(pinball_game& game, unsigned which);
bool scr_any_modal_open();

// The front end's overlays say how they are found (a static registrar beside each object).
void register_overlay(overlay kind, bool (*present)(pinball_game&));

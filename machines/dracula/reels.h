#pragma once
// The bonus reels of Dracula and Dinosaurs, `Rodillos_5x5`, three a table (`idhe` 1..3). A gift
// hole spins them (alarm 0); they stop one after the other (alarm 1), each records its symbol a
// frame later (alarm 2), and 30 frames after the third stops (its alarm 3) three equal symbols
// pay their prize times the bet into the round's win. Early in a round (under 5 balls settled)
// the third reel completes a pair of the first two; later it always breaks it.
#include <array>

#include "engine/engine.h"

class pinball_game;

namespace reels {
inline constexpr int symbols = 10;
// Prize of three equal symbols, times the bet; symbol 9 pays nothing.
inline constexpr std::array<double, symbols> prize = {2, 4, 6, 8, 10, 15, 20, 30, 50, 0};
// A reel stops `idhe` times a whole number of frames drawn from this range.
inline constexpr int stop_min = 22, stop_max = 30;
// From this many settled balls on the third reel breaks a pair.
inline constexpr double late_balls = 5;
inline constexpr int payout_frames = 30;
// Symbols passed per frame while spinning.
inline constexpr double spin_speed = 0.5;
}  // namespace reels

class Rodillos_5x5 : public engine::instance {
    ENGINE_OBJECT(Rodillos_5x5)
public:
    double idhe = 0;  // reel 1..3

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;

    int symbol() const;
    bool spinning() const { return image_speed != 0; }

    void spin(pinball_game& game);
    void stop(pinball_game& game);
    void record(pinball_game& game);
    void payout(pinball_game& game);
};

#pragma once
// The money displays: the digit counters of the machine rooms (`puntajes`, one per counter,
// told apart by `idd`) and the header of the menu rooms (`PUNTAJE_MENU`). Amounts of 1e9 and
// more are shown as a mantissa and a tier: the counters colour their digits by the tier, the
// menu writes tier + 1 above the balance. Two counters are also value inputs: a hold on the bet
// counter (2) asks for a bet as a percentage of the balance, on the coin-value counter (7) for
// the coin value.
#include <string>

#include "engine/instance.h"

// Digit colour of counters 1 to 3 for a tier (white from tier 11 on).
int tier_color(int tier);
// How many ghost zeros stand behind a shrunk figure.
int ghost_zero_count(double value);

class puntajes : public engine::instance {
    ENGINE_OBJECT(puntajes)
    double idd = 0;
    double saldo_feik = 0, ana = 0;    // balance: mantissa and tier
    double ganado_feik = 0, ana2 = 0;  // win
    double apuesta_feik = 0, ana3 = 0; // bet

    static constexpr double fit_width = 204;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_held() override;
    void on_draw(engine::canvas& c) override;
    static constexpr bool draw_only_paints = true;  // what_to_show reads, the canvas state is put back
    void fields(engine::field_visitor& v) override;

    // What the counter shows this frame (for drawing and tests).
    struct shown {
        std::string text;
        int color = 0;
        std::string ghost;   // "" : none
        bool fit = true;     // shrunk to 204 pixels when wider
        double value = 0;    // the figure behind the text (ghost zeros of a shrunk one)
    };
    shown what_to_show() const;
    void recompute();

private:
    bool stretched_ = false;
};

class PUNTAJE_MENU : public engine::instance {
    ENGINE_OBJECT(PUNTAJE_MENU)
    double saldo_feik = 0, ana = 0;  // balance: mantissa and tier

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_released() override;
    void on_draw(engine::canvas& c) override;
    void fields(engine::field_visitor& v) override;
    void recompute();
    // The balance text as drawn in the main menu ("999,999,999").
    std::string balance_text() const;
};

#pragma once
// The Poker controller, once on the Poker table: judges the held cards every 9 frames (with the
// judge for the joker while it is held), shows the best hand over the table every frame, pays
// the hand when the round ends (alarm 1, armed 10 frames ahead by the end paths) and grants the
// table's kinds of video reward ("duplicar", "monedas", "reset_saldo"). Every other advert
// callback, load failures and their retries included, is the lever's alone.
#include <string>

#include "engine/engine.h"

class controles : public engine::instance {
    ENGINE_OBJECT(controles)
public:
    std::string mano;  // the hand text shown

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw(engine::canvas& c) override;
    static constexpr bool draw_only_paints = true;  // its text measure serves the painting only
    bool handles_ads() const override { return true; }
    void on_ad(const engine::ad_event& e) override;
    void fields(engine::field_visitor& v) override;

    static constexpr int first_judgement = 15, judgement_every = 9;
    static constexpr double text_x = 750, text_y = 220;

private:
    // The scale of the text last measured, kept while the text stays the same.
    std::string measured_;
    double scale_ = 1;
};

// The hand text's scale: 1200 over its width at scale 1, kept within 0.85..1.5.
double poker_hand_text_scale(double width_at_scale_1);
// The font the hand text is drawn and measured in.
inline constexpr const char* poker_hand_font = "mano_poker";

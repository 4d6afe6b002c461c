// The stopped lights, which pay the cell they stand on, and the strawberry indicators.
#include "core/game.h"
#include "core/save_keys.h"
#include "dormant/fruit_board/fruit_board.h"
#include "dormant/fruit_board/fruit_rules.h"

ENGINE_REGISTER_OBJECT(obj_luzfinal)
ENGINE_REGISTER_OBJECT(obj_luzfinalpremio)
ENGINE_REGISTER_OBJECT(FRESASCONT)

namespace sk = save_keys;

namespace {

// Bonus lights from a prize of bonus lights, each on a random track point.
void send_bonus_lights(pinball_game& gm, std::initializer_list<int> counts) {
    const int n = gm.rng.choose(counts);
    for (int k = 0; k < n; ++k) {
        const fruit::point p = fruit::random_track_point(gm.rng);
        gm.create<obj_luzregalo>(p.x, p.y, -20);
    }
}

void write_strawberries(engine::ini_access& ini, const globals& g) {
    for (int k = 1; k <= sk::fresareal_count; ++k) sk::write(ini, sk::fresareal(k), g.fresareal[k]);
}

void save_pot_2(pinball_game& gm) {
    gm.ini.open(sk::savedata);
    sk::write(gm.ini, sk::fk_bonus_2, gm.g.fk_bonus_2);
    write_strawberries(gm.ini, gm.g);
    gm.ini.close();
}

bool all_set(const std::array<double, 6>& a) {
    for (int k = 1; k <= 5; ++k)
        if (a[k] == 0) return false;
    return true;
}

// A stop on a strawberry: the marked strawberries join the collection; a complete collection
// pays bonus pot 2 and starts again. The marks of this run of the program are cleared with it;
// the pot is paid once, at the value it had.
void strawberries(pinball_game& gm) {
    auto& g = gm.g;
    for (int k = 1; k <= 5; ++k)
        if (g.ojitofresa[k] == k) {
            g.fresareal[k] = 1;
            g.respuesta[170 + k] = 1;
        }
    gm.ini.open(sk::savedata);
    sk::write(gm.ini, sk::moned, g.moned);
    write_strawberries(gm.ini, g);
    gm.ini.close();
    if (all_set(g.fresareal)) {
        for (int k = 1; k <= 5; ++k) g.fresareal[k] = 0;
        g.ganado = g.fk_bonus_2 * g.moned;
        g.fk_bonus_2 = 100;
        save_pot_2(gm);
        if (all_set(g.ojitofresa)) {
            for (int k = 1; k <= 5; ++k) g.ojitofresa[k] = 0;
            save_pot_2(gm);
        }
    }
}

// The stop counter only paces the line about adverts without a connection.
void count_stop(pinball_game& gm) {
    auto& g = gm.g;
    if (g.tiradas < static_cast<double>(gm.rng.irandom_range(2, 5))) {
        g.tiradas += 1;
        if (g.tiradas == 1 && !gm.network_available()) engine::debug("NET >> Sin conexion para ads");
    } else {
        g.tiradas = 0;
        if (!gm.network_available()) engine::debug("NET >> Sin conexion para ads");
    }
}

}  // namespace

void obj_luzfinal::on_create() {
    set_sprite("sluzcuad");
    image_speed = 0;
    alarm[0] = 1;
    count_stop(game());
}

void obj_luzfinal::on_alarm(int n) {
    if (n != 0) return;
    auto& gm = game();
    auto& g = gm.g;
    const int mesa = fruit::board(gm);
    g.xin = x;
    g.yin = y;
    const fruit::pay p = fruit::pay_of(mesa, premio, menor != 0, g.mt1, g.mt2);
    if (p.flag > 0) g.respuesta[p.flag] = 1;
    if (mesa == fruit::low && premio == 10) {
        send_bonus_lights(gm, {1, 2, 2, 2, 3, 3, 3, 4, 4, 5});
        destroy();
    } else if (mesa == fruit::high && premio == 9) {
        g.ganado = g.fk_bonus_1 * g.moned;
        g.fk_bonus_1 = 100;
        gm.ini.open(sk::savedata);
        sk::write(gm.ini, sk::fk_bonus_1, g.fk_bonus_1);
        gm.ini.close();
    } else if (mesa == fruit::high && premio == 10) {
        strawberries(gm);
        send_bonus_lights(gm, {7, 3, 3, 4, 4, 5, 5, 6, 6, 7});
        destroy();
    } else if (mesa == fruit::high && premio == 11) {
        g.ganado = fruit::bets_on_board(g) * g.moned * g.especial_count;
    }
    gm.ini.open(sk::savedata);
    for (int i = 1; i <= 199; ++i) sk::write(gm.ini, sk::respuesta(i), g.respuesta[i]);
    gm.ini.close();
    if (p.multiplier > 0) {
        const double bet = g.frutapuesta[fruit::fruit_of(premio)];
        if (bet > 0) {
            image_blend = engine::c_lime;
            gm.audio.set_pitch("vuelta", 2);
            gm.audio.play("vuelta", 1, false);
            g.ganado += bet * p.multiplier * g.moned;
        }
        if (g.ganado == 0) {
            image_blend = engine::c_red;
            gm.audio.set_pitch("vuelta", 0.5);
            gm.audio.play("vuelta", 1, false);
            fruit::bets_to_memory(g);
        }
    }
}

void stopped_light::fields(engine::field_visitor& v) {
    v.num("premio", premio);
    v.num("menor", menor);
}

void obj_luzfinalpremio::on_create() {
    auto& gm = game();
    set_sprite("sluzregalo");
    image_speed = 0;
    // The last bonus light to stop has removed itself already.
    if (!gm.exists<obj_luzregalo>())
        for (obj_luzfinalpremio* s : gm.each<obj_luzfinalpremio>()) s->alarm[0] = 1;
}

// Pays the bet on its fruit and nothing else: no flag, no save (the pots are untouched here).
void obj_luzfinalpremio::on_alarm(int n) {
    if (n != 0) return;
    auto& g = game().g;
    const fruit::pay p = fruit::pay_of(fruit::board(game()), premio, menor != 0, g.mt1, g.mt2);
    const double bet = g.frutapuesta[fruit::fruit_of(premio)];
    if (p.multiplier > 0 && bet > 0) g.ganado += bet * p.multiplier * g.moned;
}

void FRESASCONT::on_create() {
    set_sprite("sfresascont");
    image_speed = 0;
}

void FRESASCONT::on_draw(engine::canvas& c) {
    const int k = static_cast<int>(fid);
    const double shown = k >= 1 && k <= 5 ? game().g.fresareal[k] : 0;
    c.sprite(sprite_index, 7, x, y, 2.5, 2.5, 0, engine::c_white, shown);
}

/*
 * Turns a code typed by the player into coins and a message. Releasing deco_04 starts a download
 * of the code list and opens the text dialog; the hook then sends the typed code as a second
 * request, and on_web waits for both, telling them apart by their ids. When the code's request
 * ends, the code is judged against the built-in table first and the downloaded list second. Marks
 * in the save data record used codes, and the balance is saved after every judgement.
 */
#include "frontend/online/bonus_codes.h"

#include <cmath>

#include "core/game.h"
#include "core/input_guard.h"
#include "core/modal_input_apply.h"
#include "core/modals.h"
#include "core/number_format.h"
#include "core/save.h"
#include "core/save_keys.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/numtext.h"
#include "frontend/online/online_web.h"
#include "frontend/online/ranking.h"
#include "frontend/online/url_encode.h"
#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/art_kit.h"

ENGINE_REGISTER_OBJECT(deco_04)

namespace sk = save_keys;

namespace {

constexpr std::string_view list_file = "Bonos.ini";
constexpr const char* list_section = "Bonos";
constexpr const char* used = "Código ya usado";

// How a code pays: once and friday add coins and leave a mark that blocks a second use;
// set_balance and online leave no mark, so they can be entered again.
enum class effect { once, friday, set_balance, online };
struct builtin_code {
    const char* code;
    effect what;
    double coins;
    const char* message;
};
// Numbered by their marks in [codigos].
const builtin_code builtins[] = {
    {"QUIMBA", effect::once, 10000000, "Felicidades, haz ganado $10,000,000"},
    {"DUNEL", effect::once, 25000, "Felicidades, haz ganado $10,000,000"},
    {"FOSCARIN", effect::once, 20000, "Felicidades, haz ganado $10,000,000"},
    {"JUEVESCONBRILLO", effect::friday, 0, ""},
    {"DAMADECOPA", effect::once, 5000, "Quien lo hubiera dicho!, $10,000,000"},
    {"BORRAVIDA", effect::set_balance, 1000, "Todo inicio tiene un Final, Ganaste $1,000"},
    {"VENENO", effect::once, 100000, "Grandes premios , Grandes recompensas!,Obtienes $10,000,000"},
    {"MEJORCREAR", effect::once, 1000000, "EL MEJOR JUEGO!, FELICIDADES GANASTE 1 MILLON"},
    {"PRIMOLUNA", effect::once, 10000, "Primo, la luna te guiña un ojo: te llevas $10,000"},
    {"CARAMELOS", effect::once, 1000000, "Endulzaste tu saldo: UN MILLON de caramelos, digo, monedas!"},
    {"7 MONO", effect::online, 5, "Siete monos juntaron $5 para ti. No da para bananas."},
};
constexpr int friday = 5;

std::string judge_builtin(pinball_game& gm, int number, bool connected) {
    const builtin_code& b = builtins[number];
    auto& g = gm.g;
    std::string message = used;
    // The mark follows the code's position in builtins, so reordering the table or inserting in
    // the middle would tie saved marks to different codes. New codes belong at the end.
    const auto mark = sk::codigo(number);
    const bool fresh = sk::read(gm.ini, mark) != 1;
    switch (b.what) {
        case effect::once:
            if (fresh) {
                g.saldo += b.coins;
                sk::write(gm.ini, mark, 1);
                message = b.message;
            }
            break;
        case effect::friday:
            // The day is tested before the mark, so a used code entered on another day still gets
            // the not-Friday reply.
            if (gm.clock.now().weekday != friday) {
                message = "Hoy no es viernes, no te hagas el listo! Vuelve el viernes.";
            } else if (fresh) {
                const double coins = static_cast<double>(gm.rng.irandom_range(100000, 1000000));
                g.saldo += coins;
                // This mark is never cleared here, so the code pays on one Friday, not once a
                // week.
                sk::write(gm.ini, mark, 1);
                message = "Este viernes brilla para ti! Te llevas $" + insert_commas(engine::num_text(coins));
            }
            break;
        case effect::set_balance:
            // Replaces the balance instead of adding to it: 50,000 coins become 1,000.
            g.saldo = b.coins;
            message = b.message;
            break;
        case effect::online:
            if (connected) {
                g.saldo += b.coins;
                message = b.message;
            }
            break;
    }
    return message;
}

std::string judge_list(pinball_game& gm, const std::string& code) {
    auto& g = gm.g;
    // Tested before the list is read, so a used code is refused even if it is no longer listed.
    if (sk::read(gm.ini, sk::codigo(code)) == 1) return used;
    // A list that was never downloaded reads as empty text, giving a count of 0 and "Código
    // incorrecto" for the code.
    const auto d = engine::ini_document::parse(gm.files.read_text(list_file).value_or(""));
    const double count = d.read_real(list_section, "Cantidad", 0);
    // A count past the bound (or not a count at all) refuses the whole list.
    const double n = std::isfinite(count) && count >= 0 && count <= bonus_list_max_entries ? std::trunc(count) : 0;
    std::string message;
    bool matched = false;
    // Entries are numbered from 1, and the number prefixes their other keys: entry 3 uses "3",
    // "3premio", "3checkid", "3id" and "3mensaje". The loop does not stop at a match, so two open
    // entries with the same code and prizes of 100 and 200 pay 300, and the later message is the
    // one shown.
    for (int k = 1; k <= static_cast<int>(n); ++k) {
        const std::string key = std::to_string(k);
        if (!d.key_exists(list_section, key) || d.read_string(list_section, key, "") != code) continue;
        const double prize = d.read_real(list_section, key + "premio", 0);
        // Skipped before matched is set, so an entry with an unusable prize counts as if it were
        // not listed. The bound is on the size alone: a negative prize within it lowers the
        // balance.
        if (!std::isfinite(prize) || std::abs(prize) > bonus_max_prize) continue;
        matched = true;
        const double checkid = d.read_real(list_section, key + "checkid", 0);
        const std::string owner = d.read_string(list_section, key + "id", "");
        // An exclusive code names its player: one without an id never owns one.
        if (checkid == 0 || (!g.user.empty() && owner == g.user)) {
            // The text comes from the downloaded file, so control characters go first and the
            // length is then cut without splitting a UTF-8 character.
            message = engine::utf8_truncate(engine::strip_control(d.read_string(list_section, key + "mensaje", "")),
                                            bonus_max_message);
            g.saldo += prize;
        } else {
            message = "Este codigo es exclusivo para otro usuario";
        }
    }
    // Returns without a mark, so the same code can be tried again once a newer list has it.
    if (!matched) return "Código incorrecto";
    sk::write(gm.ini, sk::codigo(code), 1);  // the INI layer encodes the code as a key
    return message;
}

// The value is never used; initialising it is what installs the hook, before any dialog can hand
// over a code.
[[maybe_unused]] const bool hooked = [] {
    input_hooks().code_request = [](engine::instance& source, const std::string& code) {
        // One path segment whatever was typed: "a/b" is a%2Fb, a blank %20.
        const double id = static_cast<double>(online::download(game(), url_encode(code)));
        // on_web recognises the reply by this id, so it has to reach the object that opened the
        // dialog.
        source.set_field("codigo", id);
        // The reply is matched by id alone, so the text to judge is kept here until it arrives.
        if (source.is<deco_04>()) static_cast<deco_04&>(source).codigo_texto = code;
    };
    return true;
}();

using engine::image;
using engine::rgb;
using engine::rgba;

// A gold-trimmed green ticket with a gift box and the word "CÓDIGO".
void paint_button(image& im, int) {
    // The panel ends at (288, 110) and its shadow, shifted by 4 and 8, at (292, 118), both inside
    // the 300 by 124 sprite. Later shapes cover earlier ones, so the order runs from back to
    // front.
    const double x = 12, y = 10, w = 276, h = 100, r = 34;
    im.fill_round_rect(x + 4, y + 8, w, h, r, rgba{0, 0, 0, 120});
    tables::kit::bevel_panel(im, x, y, w, h, r, rgb(40, 170, 90), rgb(10, 70, 35), 5);
    im.stroke_round_rect(x, y, w, h, r, 5, rgb(255, 204, 64));
    // The gift box.
    const double gx = 52, gy = 62;
    im.fill_rect(gx - 26, gy - 12, 52, 36, rgb(220, 40, 60));
    im.fill_rect(gx - 30, gy - 22, 60, 14, rgb(240, 70, 90));
    im.fill_rect(gx - 5, gy - 22, 10, 46, rgb(255, 214, 80));
    im.fill_circle(gx - 10, gy - 28, 9, rgb(255, 214, 80));
    im.fill_circle(gx + 10, gy - 28, 9, rgb(255, 214, 80));
    tables::kit::title_text(im, 183, 62, "CÓDIGO", "", 40, rgb(255, 255, 255), rgb(10, 60, 30), 4, rgba{0, 0, 0, 110});
}

// The origin (150, 62) is the middle of the sprite, so the press feedback grows the button evenly
// around its position.
const engine::sprite_registrar r_button{
    art::sprite("s_deco_04", 300, 124, 150, 62, 1, tg::menu, engine::mask_shape::rect, paint_button)};

}  // namespace

std::string scr_bonus_code_judge(pinball_game& gm, const std::string& code, bool connected) {
    // Both judges read and write their marks through gm.ini, so it has to be open around them.
    gm.ini.open(sk::savedata);
    std::string message;
    int number = -1;
    for (int i = 0; i < static_cast<int>(std::size(builtins)); ++i)
        if (code == builtins[i].code) number = i;  // exact: capital letters count
    // A built-in code wins: a list entry with the same text is never looked at.
    message = number >= 0 ? judge_builtin(gm, number, connected) : judge_list(gm, code);
    gm.ini.close();
    // Runs for refused codes too; the balance is then simply unchanged.
    scr_save_saldo(gm);
    return message;
}

void deco_04::on_create() {
    set_sprite("s_deco_04");
    image_speed = 0;
    // -1 means no code is waiting for a reply; on_web ignores negative values.
    codigo = -1;
    feedback.init(1, 1.1);
}

void deco_04::on_pressed() { feedback.hold(); }
void deco_04::on_mouse_leave() { feedback.let_go(); }
void deco_04::on_global_released() { feedback.let_go(); }

void deco_04::on_released() {
    auto& gm = game();
    if (scr_any_modal_open() || ranking_shown(gm)) return;
    // Prevents a second list download while one is under way. The dialog opens in either case.
    if (!descargando) {
        paso = 1;
        bonid = static_cast<double>(online::download(gm, "Bonos"));
        descargando = true;
    }
    open_modal_input("Inserta codigo", "", "codigo_promo", 30, 1, id);
}

void deco_04::on_web(const engine::web_event& e) {
    auto& gm = game();
    if (paso == 1 && static_cast<double>(e.id) == bonid) {
        // In progress counts as no longer under way: a new tap starts another download.
        if (online::take_download(gm, e, list_file) != online::download_step::loading) paso = 0;
        descargando = false;
    }
    // Status 1 means the request is still running. Any other status leads to a judgement, even a
    // failure, which only passes connected as false; what the server answered is not read here.
    if (codigo >= 0 && static_cast<double>(e.id) == codigo && e.status != 1) {
        // Cleared before judging, so another event with the same id cannot pay the code twice.
        codigo = -1;
        const std::string message = scr_bonus_code_judge(gm, codigo_texto, e.status == 0 && gm.network_available());
        if (!gm.exists<obj_modal_reward>()) open_modal_reward("BONO", message, "");
    }
}

void deco_04::on_draw(engine::canvas& c) {
    const double s = feedback.ease();
    // The feedback multiplies the instance's own scale: at an image_xscale of 2, a held button is
    // first drawn at 2.06.
    c.sprite(sprite_index, image_index, x, y, s * image_xscale, s * image_yscale, image_angle, image_blend, image_alpha);
}

void deco_04::fields(engine::field_visitor& v) {
    v.num("codigo", codigo);
    v.num("paso", paso);
    v.num("bonid", bonid);
    v.flag("descargando", descargando);
    v.text("codigo_texto", codigo_texto);
}

#pragma once
// The kit the machines build their lamp layouts with (tables/lamp_layout.h): boards of line rows,
// number boards, Alien's run plates, a line on end, Payaso's multiplier, and the shared lines
// and payouts. A machine's folder builds its room's lamps with it and registers them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tables/lamp_layout.h"
#include "tables/room_ids.h"

namespace tables::lamp_kit {

// Sizes at zoom 1; every board of a room is drawn at the room's zoom.
inline constexpr double pad_1 = 12;       // inside a board
inline constexpr double header_1 = 30;    // a board's title strip
inline constexpr double row_1 = 48;       // between the rows of a board
inline constexpr double badge_w = 38;     // a line's badge
inline constexpr double payout_w = 74;    // the payout column
inline constexpr double lamp_depth = 20, panel_depth = 30, azar_depth = 15;

// Palette indices of the lamps' colours (tables/lamp_art.cpp holds the colours).
enum colour_index {
    red, orange, yellow, lime, green, cyan, azure, violet, magenta, pink, gold, white, teal, coral, ice, amber
};
// The colour of line k: lines 1..9 run round the wheel of colours, 10..14 after them.
inline int line_colour(int k) {
    static constexpr int c[] = {red, orange, yellow, lime, green, cyan, azure, violet, magenta,
                                gold, pink, teal, coral, ice, amber};
    return c[(k - 1) % 15];
}

struct row_spec {
    std::string badge;       // the line's number, or a name ("MINI")
    int colour = 0;
    std::vector<int> ids;    // the lamps, first rung first
    std::string payout;      // "x50"
    bool numbered = false;   // the lamps show numbers: lamp j shows numbers[j]
    std::vector<int> numbers;
};

class builder {
public:
    explicit builder(lamp_room& r)
        : r_(r), z(r.zoom), pad(pad_1 * z), header(header_1 * z), pitch(lamp_pitch * z),
          lamps_("s_luz_" + r.room) {}

    // A board of line rows at (x, y): badge, lamps, payout. `badge` widens the badge column.
    void lines(double x, double y, std::string title, const std::string& field, const std::vector<row_spec>& rows,
               double badge = badge_w, double payout = payout_w, double lamp_step = lamp_pitch, double row = row_1) {
        const std::string object = "luz_pinball_v2";
        badge *= z;
        payout *= z;
        const double step = lamp_step * z, row_step = row * z;
        // Numbered lamps shrink to their pitch.
        const double num_scale = std::min(0.82, 0.45 * step / (number_radius * z));
        std::size_t most = 0;
        for (const row_spec& s : rows) most = std::max(most, s.ids.size());
        const double w = pad + badge + 10 * z + most * step + 8 * z + payout + pad;
        const double h = pad + header + rows.size() * row_step + pad - 6 * z;
        board(x, y, w, h, std::move(title), "PAGA", x + w - pad);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const row_spec& s = rows[i];
            const double cy = y + pad + header + row_step * i + row_step / 2 - 3 * z;
            mark(mark_kind::badge, x + pad + badge / 2, cy, badge, 34 * z, s.colour, s.badge);
            for (std::size_t j = 0; j < s.ids.size(); ++j) {
                const double lx = x + pad + badge + 10 * z + step * j + step / 2;
                if (s.numbered) {
                    const int num = s.numbers[j];
                    mark(mark_kind::cell, lx, cy, number_radius * num_scale * z, 0, s.colour, std::to_string(num));
                    lamp(object, field, s.ids[j], lx, cy, lamps_, number_frame(num), num_scale);
                } else {
                    mark(mark_kind::socket, lx, cy, bulb_radius * z, 0, s.colour);
                    lamp(object, field, s.ids[j], lx, cy, lamps_, s.colour);
                }
            }
            legend_mark t{mark_kind::text, x + w - pad, cy, payout - 6 * z, 28 * z, s.colour, s.payout, 2};
            r_.legend.push_back(t);
        }
    }

    // A board of the numbers 1..16 in `cols` columns; lamp k shows number k.
    void numbers(double x, double y, int cols, double cell, const std::string& object, const std::string& field,
                 double scale = 1) {
        const int rows = (16 + cols - 1) / cols;
        cell *= z;
        const double w = 2 * pad + cols * cell, h = 2 * pad + header + rows * cell - 4 * z;
        board(x, y, w, h, "NÚMEROS", "", 0);
        for (int k = 1; k <= 16; ++k) {
            const int row = (k - 1) / cols, col = (k - 1) % cols;
            const double cx = x + pad + cell * col + cell / 2, cy = y + pad + header + cell * row + cell / 2 - 2 * z;
            mark(mark_kind::cell, cx, cy, number_radius * scale * z, 0, gold, std::to_string(k));
            lamp(object, field, k, cx, cy, lamps_, number_frame(k), scale);
        }
    }

    // Alien's run plates: one per run length 4..11, lit by `numero_detect` `idexd` 1..8.
    void runs(double x, double y, const std::vector<std::string>& payouts) {
        const double pw = pill_w * z, ph = pill_h * z;
        const double w = 2 * pad + pw, h = pad + header + 8 * (ph + 6 * z) + pad - 6 * z;
        board(x, y, w, h, "SEGUIDOS", "", 0);
        for (int k = 1; k <= 8; ++k) {
            const double cx = x + w / 2, cy = y + pad + header + (ph + 6 * z) * (k - 1) + ph / 2;
            const std::string label = std::to_string(k + 3) + " SEGUIDOS  " + payouts[k - 1];
            mark(mark_kind::pill, cx, cy, pw, ph, green, label);
            lamp("numero_detect", "idexd", k, cx, cy, "s_luz_racha", k, 1);
        }
    }

    // A line standing on end: badge on top, lamps going down, payout under them (the second
    // copy of a line on the tables that double one).
    void column(double x, double y, const std::string& field, const row_spec& s) {
        const double w = 2 * pad + 60 * z, h = pad + 44 * z + s.ids.size() * pitch + 38 * z + pad;
        board(x, y, w, h, "", "", 0);
        const double cx = x + w / 2;
        mark(mark_kind::badge, cx, y + pad + 17 * z, badge_w * z, 34 * z, s.colour, s.badge);
        for (std::size_t j = 0; j < s.ids.size(); ++j) {
            // The first rung at the bottom, so the column fills upward like a thermometer.
            const double ly = y + pad + 44 * z + pitch * (s.ids.size() - 1 - j) + pitch / 2;
            mark(mark_kind::socket, cx, ly, bulb_radius * z, 0, s.colour);
            lamp("luz_pinball_v2", field, s.ids[j], cx, ly, lamps_, s.colour);
        }
        legend_mark t{mark_kind::text, cx, y + h - pad - 15 * z, 60 * z, 28 * z, s.colour, s.payout, 1};
        r_.legend.push_back(t);
    }

    // Payaso's multiplier: three reels in a row (the piece draws the two side copies itself).
    void multiplier(double x, double y) {
        lamp_piece p;
        p.object = "azar";
        p.x = x;
        p.y = y;
        p.sprite = "s_azar";
        p.scale = 1.8;
        p.depth = azar_depth;
        r_.pieces.push_back(p);
        const double half_w = 110 + 1.8 * 28 + 16, half_h = 1.8 * 36 + 12;
        board(x - half_w, y - half_h - header, 2 * half_w, 2 * half_h + header, "MULTIPLICADOR", "", 0);
    }

    void finish() {
        // The legend's extent, with room for the boards' shadows.
        double l = 1e9, t = 1e9, rt = -1e9, b = -1e9;
        for (const legend_mark& m : r_.legend) {
            if (m.kind != mark_kind::board) continue;
            l = std::min(l, m.x);
            t = std::min(t, m.y);
            rt = std::max(rt, m.x + m.w);
            b = std::max(b, m.y + m.h);
        }
        r_.left = std::floor(l - 10);
        r_.top = std::floor(t - 10);
        r_.right = std::ceil(rt + 14);
        r_.bottom = std::ceil(b + 16);
        lamp_piece p;
        p.object = "panel_luces";
        p.x = r_.left;
        p.y = r_.top;
        p.sprite = "s_panel_luces_" + r_.room;
        p.depth = panel_depth;
        // The panel goes first, so that a lamp of equal depth could never draw under it.
        r_.pieces.insert(r_.pieces.begin(), p);
    }

private:
    void board(double x, double y, double w, double h, std::string title, std::string right_title, double rx) {
        // The title keeps clear of the right-hand title ("PAGA", right-aligned) when there is one.
        const double room_for_title = w - 36 * z - (right_title.empty() ? 0 : 96);
        r_.legend.push_back(legend_mark{mark_kind::board, x, y, w, h, 0, std::move(title), 0, room_for_title});
        if (!right_title.empty())
            r_.legend.push_back(
                legend_mark{mark_kind::text, rx, y + pad + header / 2 - 2 * z, 110 * z, 20 * z, -1, right_title, 2});
    }
    void mark(mark_kind k, double x, double y, double w, double h, int colour, std::string text = "") {
        r_.legend.push_back(legend_mark{k, x, y, w, h, colour, std::move(text), 1});
    }
    void lamp(const std::string& object, const std::string& field, int id, double x, double y, const std::string& sprite,
              int frame, double scale = 1) {
        lamp_piece p;
        p.object = object;
        p.field = field;
        p.id = id;
        p.x = std::round(x * 100) / 100;
        p.y = std::round(y * 100) / 100;
        p.sprite = sprite;
        p.frame = frame;
        p.scale = scale;
        p.depth = lamp_depth;
        r_.pieces.push_back(p);
    }

    lamp_room& r_;
    double z, pad, header, pitch;
    std::string lamps_;
};

inline std::vector<int> range(int a, int b) { return id_range(a, b); }

inline std::string times(int m) { return "x" + std::to_string(m); }

// Lines of the general layout: line k's four rungs, and its fifth (ids 37..44) when `fifth`.
inline row_spec general_line(int k, int pay, bool fifth) {
    row_spec s;
    s.badge = std::to_string(k);
    s.colour = line_colour(k);
    s.ids = range(4 * (k - 1) + 1, 4 * k);
    if (fifth) s.ids.push_back(36 + k);
    s.payout = times(pay);
    return s;
}
inline row_spec ladder(int k, std::vector<int> ids, int pay) {
    row_spec s;
    s.badge = std::to_string(k);
    s.colour = line_colour(k);
    s.ids = std::move(ids);
    s.payout = times(pay);
    return s;
}

// Lines 1..9 of the general layout with the machine's payouts; lines 1..8 have five rungs where
// they pay above 4, four where they pay above 3. Line 9 always has four.
inline std::vector<row_spec> nine_lines(const int (&pays)[9], bool five, int first = 1, int last = 9) {
    std::vector<row_spec> v;
    for (int k = first; k <= last; ++k) v.push_back(general_line(k, pays[k - 1], five && k <= 8));
    return v;
}

inline constexpr int plain_pays[9] = {2, 4, 6, 8, 10, 15, 20, 30, 50};
inline constexpr int slot_pays[9] = {3, 5, 8, 10, 15, 20, 25, 35, 50};

inline lamp_room make(std::string room, std::string theme, double zoom = 1) {
    lamp_room r;
    r.room = std::move(room);
    r.theme = std::move(theme);
    r.zoom = zoom;
    return r;
}

}  // namespace tables::lamp_kit

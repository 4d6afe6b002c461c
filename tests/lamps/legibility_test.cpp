// What the boards say must read in the phone's window: every text of every room's legend and
// every lit number stand at least 12 px high at 540 pixels wide, and the ball passes under the
// boards' glass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ball.h"
#include "engine/engine.h"
#include "machines/metro/logica_metro.h"
#include "tables/lamp_art.h"
#include "tables/lamp_layout.h"
#include "tests/support/harness.h"

namespace lamps_test {
namespace {

using tables::lamp_room;
using tables::legend_mark;
using tables::legible_text;

TEST(Legibility, EveryLegendTextReadsInThePhoneWindow) {
    test::harness h;  // the game's own fonts measure the texts
    h.start();
    ASSERT_NE(engine::get_text_rasterizer(), nullptr);
    int texts = 0;
    for (const lamp_room& r : tables::lamp_rooms())
        for (const legend_mark& m : r.legend) {
            const double size = tables::legend_text_size(r, m);
            if (m.text.empty()) continue;
            ++texts;
            EXPECT_GE(size, legible_text) << r.room << " \"" << m.text << "\" kind " << static_cast<int>(m.kind);
        }
    EXPECT_GT(texts, 100);
}

TEST(Legibility, LitNumbersReadInThePhoneWindow) {
    for (const lamp_room& r : tables::lamp_rooms())
        for (const tables::lamp_piece& p : r.pieces) {
            if (p.sprite != "s_luz_" + r.room || p.frame < tables::number_frame(0)) continue;
            const int n = p.frame - tables::number_frame(0);
            EXPECT_GE(tables::lit_number_size(r, n) * r.zoom * p.scale, legible_text) << r.room << " number " << n;
        }
}

// A number stays inside its disc, and neighbouring discs keep a clear gap, so a row of numbers
// never runs together.
TEST(Legibility, NumberCellsKeepApart) {
    test::harness h;
    h.start();
    ASSERT_NE(engine::get_text_rasterizer(), nullptr);
    constexpr double gap = 8;  // room pixels between two discs
    for (const lamp_room& r : tables::lamp_rooms()) {
        std::vector<const legend_mark*> cells;
        for (const legend_mark& m : r.legend)
            if (m.kind == tables::mark_kind::cell) cells.push_back(&m);
        for (const legend_mark* a : cells) {
            const double w = tables::board_text_width(a->text, tables::legend_text_size(r, *a));
            EXPECT_LE(w, 2 * a->w + 2) << r.room << " " << a->text;
            for (const legend_mark* b : cells) {
                if (a == b) continue;
                EXPECT_GE(std::hypot(a->x - b->x, a->y - b->y), a->w + b->w + gap)
                    << r.room << " " << a->text << " and " << b->text;
            }
        }
    }
}

double luminance(engine::rgba c) {
    auto lin = [](double v) {
        v /= 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// A dark board still says what each lamp stands for: the unlit numbers, run plates and payouts stand
// out from what they are painted on by at least 3:1 (the large-text measure), taken on the
// painted legend: the brightest ink of a mark's box against the box's middle tone.
TEST(Legibility, DarkBoardsTextsStandOutFromTheirGlass) {
    test::harness h;
    h.start();
    ASSERT_NE(engine::get_text_rasterizer(), nullptr);
    for (const lamp_room& r : tables::lamp_rooms()) {
        engine::image img(static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top), 1);
        tables::paint_legend(r.room, img);
        double worst = 1e9;
        std::string worst_text;
        for (const legend_mark& m : r.legend) {
            using tables::mark_kind;
            if (m.text.empty() || m.kind == mark_kind::badge || m.kind == mark_kind::socket) continue;
            // The box the text takes: a number's disc, a text by its alignment, a board's title
            // at the top left of the board.
            const double size = tables::legend_text_size(r, m), w = tables::board_text_width(m.text, size);
            double cx = m.x, cy = m.y, half_w = w / 2, half_h = size / 2;
            if (m.kind == mark_kind::cell) {
                half_w = half_h = m.w * 0.7;
            } else if (m.kind == mark_kind::board) {
                cx = m.x + 18 * r.zoom + half_w;
                cy = m.y + 25 * r.zoom;
            } else if (m.align != 1) {
                cx = m.align == 2 ? m.x - half_w : m.x + half_w;
            }
            std::vector<double> ls;
            for (int y = static_cast<int>(cy - half_h - r.top); y <= static_cast<int>(cy + half_h - r.top); ++y)
                for (int x = static_cast<int>(cx - half_w - r.left); x <= static_cast<int>(cx + half_w - r.left); ++x)
                    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) ls.push_back(luminance(img.at(x, y)));
            ASSERT_FALSE(ls.empty()) << r.room << " " << m.text;
            std::sort(ls.begin(), ls.end());
            const double ink = ls[ls.size() * 97 / 100], ground = ls[ls.size() / 2];
            const double ratio = (ink + 0.05) / (ground + 0.05);
            if (ratio < worst) {
                worst = ratio;
                worst_text = m.text;
            }
        }
        EXPECT_GE(worst, 3.0) << r.room << " \"" << worst_text << "\"";
    }
}

// Metro's route plates stand a panel pitch apart; each title reads at the legible size inside
// its band, and no plate reaches its neighbour.
TEST(Legibility, MetroPlateTitlesReadAndFitTheirBands) {
    test::harness h;
    h.start();
    ASSERT_NE(engine::get_text_rasterizer(), nullptr);
    EXPECT_GE(metro::title_size, legible_text);
    ASSERT_EQ(metro::plate_titles().size(), 4u);
    for (std::string_view t : metro::plate_titles())
        EXPECT_LE(tables::board_text_width(t, metro::title_size), metro::title_room) << t;
    for (std::size_t i = 1; i < std::size(metro::panel_xs); ++i)
        EXPECT_LE(metro::plate_w, metro::panel_xs[i] - metro::panel_xs[i - 1]);
}

engine::room_def room_file(const std::string& name) {
    std::ifstream in(std::filesystem::path(engine::resource_dir()) / "rooms" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return engine::parse_room_json(text.str());
}

// Drawn later means drawn over: the ball's depth lies between the boards' and the lever's.
TEST(Legibility, BallPassesUnderTheBoardsAndOverTheLever) {
    for (const lamp_room& r : tables::lamp_rooms()) {
        const engine::room_def def = room_file(r.room);
        ASSERT_FALSE(def.instances.empty()) << r.room;
        for (const auto& p : def.instances) {
            if (p.object == "panel_luces" || p.object == "luz_pinball_v2" || p.object == "numero_detect") {
                EXPECT_LT(p.depth, ball::ball_depth) << r.room << " " << p.object;
            }
            if (p.object == "palanca") {
                EXPECT_GT(p.depth, ball::ball_depth) << r.room;
            }
        }
    }
}

TEST(Legibility, TheBallTakesItsDepthOnCreation) {
    test::harness h;
    h.start();
    h.goto_room("Pinball_Monkey");
    auto& b = h.game().create<ball>(600, 600);
    EXPECT_EQ(b.depth, ball::ball_depth);
}

}  // namespace
}  // namespace lamps_test

#include "engine/canvas.h"

#include <algorithm>
#include <typeinfo>

#include "engine/input.h"

namespace engine {

namespace {
// A rough measure of the DejaVu faces: average glyph advance about 0.6 of the pixel size,
// line height about 1.17 of it.
double font_px(const draw_state& st) { return find_font(st.font)->size; }
}  // namespace

double null_canvas::text_width(std::string_view s) {
    double size = font_px(state);
    std::size_t widest = 0, start = 0;
    while (start <= s.size()) {
        std::size_t nl = s.find('\n', start);
        std::string_view line = s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        widest = std::max(widest, utf8_length(line));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return static_cast<double>(widest) * size * 0.6;
}

double null_canvas::text_height(std::string_view s) {
    double size = font_px(state);
    std::size_t lines = 1 + static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
    return static_cast<double>(lines) * size * 1.17;
}

bool canvas::paints() const { return typeid(*this) != typeid(null_canvas); }

}  // namespace engine

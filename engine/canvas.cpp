#include "engine/canvas.h"

#include <algorithm>
#include <typeinfo>

#include "engine/input.h"
#include "engine/resources.h"

namespace engine {

namespace {
// A rough measure of the DejaVu faces: average glyph advance about 0.6 of the pixel size,
// line height about 1.17 of it.
// Texts are measured many times a frame, nearly always in the font measured last.
double font_px(const draw_state& st) {
    static std::string last_font;
    static std::uint64_t last_version = ~std::uint64_t{0};
    static double last_size = 0;
    if (last_version != fonts_version() || st.font != last_font) {
        last_size = find_font(st.font)->size;
        last_font = st.font;
        last_version = fonts_version();
    }
    return last_size;
}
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

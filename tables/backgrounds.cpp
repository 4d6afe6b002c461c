#include "tables/backgrounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "resources/art_kit.h"
#include "resources/texture_groups.h"
#include "tables/background_art.h"

ENGINE_REGISTER_OBJECT(fondos_500)

namespace tables {

namespace {

// The front rooms' pictures; a table's comes with its machine's theme.
struct room_picture {
    std::string_view room, sprite;
};
constexpr room_picture front_pictures[] = {
    {"Menu", "s_Fondo_01"},
    {"Seleccion", "s_Fondo_02"},
    {"Tienda", "s_Fondo_02"},
};

// The frames of one image set are cut from one whole picture; the last picture painted is kept
// so that its eight (or twenty-one) tiles are painted once, not once per tile.
struct picture_cache {
    std::string sprite;
    double k = 0;
    engine::image whole;
};
picture_cache& cache() {
    static picture_cache c;
    return c;
}

void paint_tile(std::string_view sprite, engine::image& img, int frame) {
    const picture_info* info = find_picture(sprite);
    if (!info) return;
    const tile_grid g = info->grid;
    // Pixels per room pixel: the tile's own pixels per sprite pixel over the grid's scale.
    const double k = img.scale() / g.scale;
    picture_cache& pc = cache();
    if (pc.sprite != sprite || std::abs(pc.k - k) > 1e-9) {
        pc.whole = paint_background(sprite, k);
        pc.sprite = std::string(sprite);
        pc.k = k;
    }
    const int col = frame % g.columns, row = (frame / g.columns) % g.rows;
    const int ox = static_cast<int>(std::lround(col * g.cell_w * k));
    const int oy = static_cast<int>(std::lround(row * g.cell_h * k));
    art::cut_tile(img, pc.whole, ox, oy);
}

engine::sprite_def picture_sprite(const picture_info& p) {
    engine::sprite_def d;
    d.name = std::string(p.sprite);
    const tile_grid g = p.grid;
    // A tile covers its cell at the grid's scale (600 / 1.366 is rounded up, so neighbours meet).
    d.width = static_cast<int>(std::ceil(g.cell_w / g.scale));
    d.height = static_cast<int>(std::ceil(g.cell_h / g.scale - 1e-9));
    d.frames = g.frames();
    d.mask = engine::mask_shape::none;
    d.group = p.room.empty() ? tg::menu : tg::tableros;
    const std::string name = d.name;
    d.paint = [name](engine::image& img, int frame) { paint_tile(name, img, frame); };
    return d;
}

const bool sprites_registered = [] {
    for_each_picture([](const picture_info& p) { engine::register_sprite(picture_sprite(p)); });
    return true;
}();

}  // namespace

std::string_view background_sprite(std::string_view room) {
    if (const picture_info* p = find_table_picture(room)) return p->sprite;
    for (const room_picture& r : front_pictures)
        if (r.room == room) return r.sprite;
    return {};
}

tile_grid background_grid(std::string_view room) {
    const picture_info* p = find_table_picture(room);
    return p ? p->grid : tile_grid{};
}

engine::image paint_background(std::string_view sprite, double pixels_per_room_pixel) {
    const picture_info* info = find_picture(sprite);
    if (!info) return engine::image(1, 1, pixels_per_room_pixel);
    engine::image img(info->width, info->height, pixels_per_room_pixel);
    img.clear(engine::rgba{0, 0, 0, 255});
    paint_picture(*info, img);
    return img;
}

}  // namespace tables

void fondos_500::on_create() {
    depth = 1000000;  // behind every piece unless the room says otherwise
    alarm[0] = 1;
}

void fondos_500::on_alarm(int n) {
    if (n != 0) return;
    const std::string_view s = tables::background_sprite(engine::rt().room());
    if (!s.empty() && engine::find_sprite(s)) set_sprite(s);
}

void fondos_500::on_draw(engine::canvas& c) {
    if (!sprite_index) return;
    // The tiles lie on the room's grid, whatever the object's own position.
    const tables::tile_grid g = tables::background_grid(engine::rt().room());
    for (int r = 0; r < g.rows; ++r)
        for (int col = 0; col < g.columns; ++col)
            c.sprite(sprite_index, g.columns * r + col, col * g.cell_w, r * g.cell_h, g.scale, g.scale, 0,
                     engine::c_white, 1);
}

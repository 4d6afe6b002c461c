#pragma once
// The four texture groups. Every sprite_def names the group it belongs to:
//   TG_Menu      the menu rooms (Menu, Seleccion, Tienda): backdrops, tiles, shop, menu buttons;
//   TG_Mesas     the machine tables' pieces: holes, balls, lever, pins, bouncers, table buttons;
//   TG_Tableros  the machine backgrounds, lamp boards and prize boards;
//   TG_FX        effects over the tables: glows, press effects, reels, wheel, overlays.
// Sprites that every room needs at once (the loading screen's own art, dialogs) have no group.
namespace tg {
inline constexpr const char* menu = "TG_Menu";
inline constexpr const char* mesas = "TG_Mesas";
inline constexpr const char* tableros = "TG_Tableros";
inline constexpr const char* fx = "TG_FX";
}  // namespace tg

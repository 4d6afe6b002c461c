// The game's fonts: DejaVu faces (fonts-dejavu-core) at pixel sizes chosen for the 1200 x 2732
// layer, since the game gives its text scales relative to these sizes.
#include "engine/resources.h"

namespace {
using engine::font_def;
using engine::font_registrar;

// The platform's default font: the loading room's "CARGANDO..." draws it at room width / 400.
const font_registrar default_font(font_def{"", "DejaVuSans-Bold.ttf", 28});
// Counters, bet displays and ball numbers: monospaced bold digits, so numbers do not jitter.
const font_registrar digits(font_def{"digits", "DejaVuSansMono-Bold.ttf", 64});
const font_registrar digits_peque(font_def{"Digits_peque", "DejaVuSansMono-Bold.ttf", 36});
// Headlines: the welcome band ("BIENVENIDO, TOCA AQUI PARA INICIAR" at scale 1.7) and the
// selector's progress label (scale 2.4).
const font_registrar monster(font_def{"Monster", "DejaVuSans-Bold.ttf", 30});
// Menu header, dialog titles and the tutorial.
const font_registrar new_font(font_def{"new_font", "DejaVuSans-Bold.ttf", 48});
}  // namespace

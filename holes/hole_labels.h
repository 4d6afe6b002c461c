#pragma once
// The hole's label: what the hole stands for on its machine (the number a ball in it lights,
// the Metro station, the Halloween colour, the Rock tile, the mark of the holes that share the
// machine's special line). Drawn last, over every highlight.
#include "engine/canvas.h"

class hueco;

struct hole_label {
    const char* sprite = nullptr;  // nullptr: no label
    int frame = 0;
    double scale = 0.8;
    int color = engine::c_white;  // blend colour (Halloween's colour lines)
};

// The label of hole `idd` on machine `mesa`; `estado` matters on Misterio, whose holes show no
// label while a ball rests in them.
hole_label label_for(int mesa, int idd, double estado);

// The colour of hole `idd` by the colour line 11..14 it counts on machine `mesa` (Halloween's
// colour lines), white for none.
int halloween_colour(int mesa, int idd);

// Draws the label of a hole at its position, unrotated and opaque, in the machine's look.
void draw_hole_label(engine::canvas& c, const hueco& h, double mesa);

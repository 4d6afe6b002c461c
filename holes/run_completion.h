#pragma once
// Run-completion test: on the machines that pay runs of lit numbers, an empty numbered hole
// asks every frame whether a ball in it would complete a run, that is whether its own number
// is the one unlit number of some window of consecutive numbers as wide as the machine's
// shortest paid run. Such a hole sets `reala` and turns its highlight 3 degrees per window.
#include "core/globals.h"

class hueco;

// Width of the windows tested on a machine: 4 on Monkey, Jungle, 777 and Alien, 5 on Payaso,
// Cute and Rock, 0 (no test) elsewhere.
int run_window(int mesa);

// How many windows of `window` consecutive numbers within 1..16 contain `number`, have it
// unlit and every other number lit. 0 for a number outside 1..16.
int completable_windows(const globals& g, int number, int window);

// The test as the hole's step runs it: clears `reala` on a hole holding a ball, otherwise sets
// it and adds 3 to `rot_feik` for each completable window of the hole's number. Does nothing on
// machines without the test or for holes without a number.
void run_completion_test(const globals& g, hueco& h);

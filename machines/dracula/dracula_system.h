#pragma once
// Gift holes of Dracula and Dinosaurs: a ball settling in one spins the bonus reels, pays the
// pending gift lines and, while more balls are to come, has new gift lines drawn.
class pinball_game;
class hueco;

// Run at a landing on Dracula or Dinosaurs, before the ball count is raised.
void dracula_system(pinball_game& game, hueco& other);
// Applies gift line k (1..3): its line counter rises by one; the gift line is used up.
void _aplicar_regalo_dracula(pinball_game& game, int k);

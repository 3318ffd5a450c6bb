// The work of the games' loops that poll no key and call nothing that charges: on the machines
// the games were written for these loops took their time, the board load most of all (it is
// why the key legend says "Attendere prego...").
#pragma once

namespace shared {

// Filling `cells` cells of a board from its rows: per cell a character cut from its row and
// stored, a random draw turned into 1..4 (the draw, a product, INT) and the tests that may make
// a wall a variant.
void charge_board_fill(long cells);
// The high-score sort: nine passes of eight comparisons, each of two scores turned into
// numbers, with a swap now and then.
void charge_table_sort();

}  // namespace shared

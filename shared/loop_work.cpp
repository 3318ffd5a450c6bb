/*
 * Charges two loops' work in lump sums of real operations and calls: 6468 board cells make 19404
 * and 38808.
 */
#include "shared/loop_work.h"

#include "platform/pc.h"

namespace shared {

void charge_board_fill(long cells) {
  vpc::charge_work(vpc::Cost::RealOp, 3 * cells);
  vpc::charge_work(vpc::Cost::Call, 6 * cells);
}

void charge_table_sort() {
  constexpr long kComparisons = 9 * 8;
  vpc::charge_work(vpc::Cost::RealOp, 3 * kComparisons);
  vpc::charge_work(vpc::Cost::Call, 4 * kComparisons);
}

}  // namespace shared

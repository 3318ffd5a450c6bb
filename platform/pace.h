// The pace table: what each platform operation costs on the virtual clock. It models the slow
// machine (the processor setup's first line); see the benchmark for the figures it gives.
#pragma once
#include <cstdint>

namespace vpc {

enum class Cost {
  Call,           // any statement without a cost of its own
  Pixel,          // per pixel set by pset, line, paint, put_block or cls
  TextCell,       // per character printed
  Scroll,         // one scroll of the text window
  ModeChange,     // screen()
  BlockByte,      // per byte captured or pasted
  KeyPoll,        // inkey()
  FileOpen,       // opening a file
  FileByte,       // per byte read or written
  BusyWaitCount,  // one count of a busy-wait loop
  ProgramStart,   // starting another program
};

// Virtual nanoseconds charged for one unit of the cost.
int64_t cost_ns(Cost cost);

}  // namespace vpc

// The pace table: what each platform operation costs on the virtual clock. It models the slow
// machine (the processor setup's first line); see the benchmark for the figures it gives.
#pragma once
#include <cstdint>
#include <string_view>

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

inline constexpr Cost kAllCosts[] = {Cost::Call,     Cost::Pixel,         Cost::TextCell, Cost::Scroll,
                                     Cost::ModeChange, Cost::BlockByte,  Cost::KeyPoll,  Cost::FileOpen,
                                     Cost::FileByte,   Cost::BusyWaitCount, Cost::ProgramStart};

// Virtual nanoseconds charged for one unit of the cost.
int64_t cost_ns(Cost cost);
std::string_view cost_name(Cost cost);

}  // namespace vpc

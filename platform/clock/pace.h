// The pace table: what each platform operation costs on the virtual clock, on each of the two
// machines the programs were written for; see the benchmark for the figures it gives.
#pragma once
#include <cstdint>
#include <string_view>

namespace vpc {

// The machine a program runs on. The slow one is the processor setup's first line ("a slow
// machine or an emulator"); the fast one is the machine the programs' busy-waits were written
// for, on which a pass with its wait takes about what a pass takes on the slow machine.
enum class Processor { Slow, Fast };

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
  RealOp,         // one operation on real numbers (a random draw, a product, INT)
};

inline constexpr Cost kAllCosts[] = {Cost::Call,       Cost::Pixel,         Cost::TextCell,     Cost::Scroll,
                                     Cost::ModeChange, Cost::BlockByte,     Cost::KeyPoll,      Cost::FileOpen,
                                     Cost::FileByte,   Cost::BusyWaitCount, Cost::ProgramStart, Cost::RealOp};
inline constexpr Processor kAllProcessors[] = {Processor::Slow, Processor::Fast};

// Virtual nanoseconds charged for one unit of the cost on that machine.
int64_t cost_ns(Cost cost, Processor processor);
std::string_view cost_name(Cost cost);
std::string_view processor_name(Processor processor);

}  // namespace vpc

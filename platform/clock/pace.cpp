// The pace table of the two machines, one row per kind of statement.
//
// The slow machine: a slow processor running compiled BASIC, a few microseconds a statement,
// real arithmetic done in software, video memory written a byte at a time, small files from a
// disk cache. The fast machine: statements about ten times cheaper, a faster disk and video
// BIOS; its real arithmetic is still done in software and gains only threefold. A busy-wait
// count costs what makes the 40,000 counts of a play pass about 20 ms there, so that a pass
// with its wait takes about what a pass takes on the slow machine without one.
//
// The programs' own statements are not charged one by one: a loop that polls the keyboard
// once a turn carries them in the cost of its poll. Loops without a poll (board loads, the
// high-score sort) charge their work themselves.
//
// Calibrated on the games' own play (the benchmark prints these figures; the aims are the
// design's): on the slow machine a pass of edition 7.2's play loop with a step, sound off,
// 15 to 25 virtual ms; a full redraw of its play window 150 to 400 ms; its key legend, which
// stands while the board loads, 1.5 to 3 s. On the fast machine a pass with its busy-wait
// takes about as long as on the slow one, and the legend about a third of the time.
#include "platform/clock/pace.h"

#include <array>

namespace vpc {
namespace {

struct PaceEntry {
  Cost cost;
  const char* name;
  int64_t slow_ns;
  int64_t fast_ns;
};

constexpr std::array<PaceEntry, 12> kPaceTable = {{
    //                                      slow machine   fast machine
    {Cost::Call, "Call", 3'000, 300},                                // an ordinary statement
    {Cost::Pixel, "Pixel", 2'000, 200},                              // one pixel through the graphics package
    {Cost::TextCell, "TextCell", 25'000, 2'500},                     // one character drawn (8x8 or 8x16 cell)
    {Cost::Scroll, "Scroll", 3'000'000, 300'000},                    // the text window moved up one row
    {Cost::ModeChange, "ModeChange", 40'000'000, 10'000'000},        // the video BIOS switching mode, clearing memory
    {Cost::BlockByte, "BlockByte", 2'000, 200},                      // one byte of a block capture or paste
    {Cost::KeyPoll, "KeyPoll", 15'000'000, 1'500'000},               // a keyboard poll and the turn of its loop
    {Cost::FileOpen, "FileOpen", 2'500'000, 1'000'000},              // a directory search and open, cached
    {Cost::FileByte, "FileByte", 2'000, 200},                        // one byte through the file buffers
    {Cost::BusyWaitCount, "BusyWaitCount", 5'000, 500},              // one turn of an empty counting loop
    {Cost::ProgramStart, "ProgramStart", 300'000'000, 100'000'000},  // loading and starting a program
    {Cost::RealOp, "RealOp", 90'000, 30'000},                        // one real operation, in software
}};

constexpr std::array<PaceEntry, kPaceTable.size()> indexed() {
  std::array<PaceEntry, kPaceTable.size()> by_cost{};
  for (const PaceEntry& entry : kPaceTable) by_cost[static_cast<std::size_t>(entry.cost)] = entry;
  return by_cost;
}

constexpr auto kByCost = indexed();

}  // namespace

int64_t cost_ns(Cost cost, Processor processor) {
  const PaceEntry& entry = kByCost[static_cast<std::size_t>(cost)];
  return processor == Processor::Fast ? entry.fast_ns : entry.slow_ns;
}

std::string_view cost_name(Cost cost) { return kByCost[static_cast<std::size_t>(cost)].name; }

std::string_view processor_name(Processor processor) { return processor == Processor::Fast ? "fast" : "slow"; }

}  // namespace vpc

// The pace table of the slow machine: a slow processor running compiled BASIC, a few
// microseconds a statement, video memory written a byte at a time, small files from a disk
// cache. The programs' own statements are not charged one by one: a loop that polls the
// keyboard once a turn carries them in the cost of its poll.
//
// Calibrated on edition 7.2's play of board 1 (the benchmark prints these figures; the aims
// are the design's):
//   a pass of the play loop with a step of the hero, sound off:  19.7 virtual ms (15 to 25)
//   a pass without a key:                                         15.3 virtual ms
//   a full redraw of the play window, its first page:            217  virtual ms (150 to 400)
//   (a page all of walls: about 290 ms; all of floor: about 60 ms)
// A pass is a key poll, the creature's step, one walk frame (a picture file read and pasted)
// and 25 one-pixel captures; a redraw reads and pastes a picture file for every cell that is
// not floor.
#include "platform/pace.h"

#include <array>

namespace vpc {
namespace {

struct PaceEntry {
  Cost cost;
  const char* name;
  int64_t ns;
};

constexpr std::array<PaceEntry, 11> kPaceTable = {{
    {Cost::Call, "Call", 3'000},               // an ordinary statement
    {Cost::Pixel, "Pixel", 2'000},              // one pixel plotted through the graphics package
    {Cost::TextCell, "TextCell", 25'000},          // one character drawn (8x8 or 8x16 cell)
    {Cost::Scroll, "Scroll", 3'000'000},         // moving the text window up one row
    {Cost::ModeChange, "ModeChange", 40'000'000},    // the video BIOS switching mode and clearing memory
    {Cost::BlockByte, "BlockByte", 2'000},          // one byte moved by a block capture or paste
    {Cost::KeyPoll, "KeyPoll", 15'000'000},       // one keyboard poll and the turn of the loop around it
    {Cost::FileOpen, "FileOpen", 2'500'000},       // a directory search and open, the directory cached
    {Cost::FileByte, "FileByte", 2'000},           // one byte through the file buffers
    {Cost::BusyWaitCount, "BusyWaitCount", 1'500},      // one turn of an empty counting loop
    {Cost::ProgramStart, "ProgramStart", 300'000'000}, // loading and starting another program
}};

constexpr std::array<PaceEntry, kPaceTable.size()> indexed() {
  std::array<PaceEntry, kPaceTable.size()> by_cost{};
  for (const PaceEntry& entry : kPaceTable) by_cost[static_cast<std::size_t>(entry.cost)] = entry;
  return by_cost;
}

constexpr auto kByCost = indexed();

}  // namespace

int64_t cost_ns(Cost cost) { return kByCost[static_cast<std::size_t>(cost)].ns; }

std::string_view cost_name(Cost cost) { return kByCost[static_cast<std::size_t>(cost)].name; }

}  // namespace vpc

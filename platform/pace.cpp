// The pace table of the slow machine. First estimates for a slow processor running compiled BASIC
// (a few microseconds a statement, video memory written a byte at a time); they are calibrated
// with the game's own figures, which the benchmark prints.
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
    {Cost::BlockByte, "BlockByte", 3'000},          // one byte moved by a block capture or paste
    {Cost::KeyPoll, "KeyPoll", 20'000},           // one keyboard poll
    {Cost::FileOpen, "FileOpen", 15'000'000},      // a directory search and open on a slow disk
    {Cost::FileByte, "FileByte", 4'000},           // one byte through the file buffers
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

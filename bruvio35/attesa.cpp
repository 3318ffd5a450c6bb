// The key legend after the title screen: the keys of the play, then the start prompt.
#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace bruvio35 {

using shared::print_at;

namespace {

constexpr int kText = 14, kKey = 12;
constexpr shared::LegendItem kLegend[] = {
    // clang-format off
    {8, 13, kText, " =Movimento Bruvio"}, {10, 13, kText, " =escludi audio"}, {12, 13, kText, " =attiva audio"},
    {14, 13, kText, " =Reset Gioco"},     {16, 18, kText, " =DOS"},           {8, 12, kKey, "\x1b\x1a"},
    {10, 13, kKey, "E"},                  {12, 13, kKey, "A"},                {14, 13, kKey, "R"},
    // clang-format on
    {16, 16, kKey, "Esc"},
};

}  // namespace

void key_legend() {
  vpc::screen(vpc::Mode::Ega320);
  print_at(4, 11, "Tasti da utilizzare:");
  shared::print_legend(kLegend);
  vpc::color(15);
  print_at(20, 6, "Premi un tasto per iniziare:");
  vpc::sound(2500, 0.8);
}

}  // namespace bruvio35

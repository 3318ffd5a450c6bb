// The key legend after the title screen: the special keys, then the start prompt of the later
// build, or the wait text of the earlier one, which goes straight on.
#include "bruvio/gioco.h"
#include "bruvio/procedures.h"
#include "platform/pc.h"
#include "shared/text_screen.h"

namespace bruvio {

using shared::print_at;

namespace {

constexpr int kText = 14, kKey = 12;
constexpr shared::LegendItem kLegend[] = {
    // clang-format off
    {9, 13, kText, " =escludi audio"}, {11, 13, kText, " =attiva audio"}, {13, 13, kText, " =schema globale"},
    {15, 13, kText, " =senza schema"}, {9, 13, kKey, "E"},                {11, 13, kKey, "A"},
    {13, 13, kKey, "S"},               {15, 13, kKey, "G"},
    // clang-format on
};
// The earlier build's legend: two rows lower, in other colours.
constexpr int kEarlyText = 11, kEarlyKey = 13;
constexpr shared::LegendItem kEarlyLegend[] = {
    // clang-format off
    {10, 13, kEarlyText, " =escludi audio"}, {12, 13, kEarlyText, " =attiva audio"},
    {14, 13, kEarlyText, " =schema globale"}, {16, 13, kEarlyText, " =senza schema"},
    {10, 13, kEarlyKey, "E"},                {12, 13, kEarlyKey, "A"},
    {14, 13, kEarlyKey, "S"},                {16, 13, kEarlyKey, "G"},
    // clang-format on
};

}  // namespace

void key_legend() {
  vpc::screen(vpc::Mode::Ega320);
  if (!earlier_build()) {
    print_at(5, 13, "Tasti speciali:");
    shared::print_legend(kLegend);
    vpc::color(15);
    print_at(19, 6, "Premi un tasto per Iniziare:");
    vpc::sound(2500, 0.8);
    vpc::wait_key();
    return;
  }
  print_at(7, 10, "Attendere prego.......");
  shared::print_legend(kEarlyLegend);
  vpc::sound(2500, 0.8);
}

}  // namespace bruvio

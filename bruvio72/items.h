// What the items, the needs, the toilet and the creature share: message-line printing, capped
// counters, the hero's pictures, and the effects that the surprise box and teleports fill.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bruvio72/gioco.h"
#include "shared/counters.h"
#include "shared/text_screen.h"

namespace bruvio72 {

using shared::print_at;
std::string blanks(int count);
// Length of the number-to-text form of the points (leading blank or minus included).
int points_length(int16_t PUNTI_i);
using shared::add_capped;

// A picture at the hero's place, by immunity (VISUDOPPIA); skipped when the hero stands above
// or left of the screen (pushed there by a refused toilet).
void hero_picture(const Gioco& g, const std::string& normal, const std::string& immune);
// A picture at a place the game's own moves can lead off the screen: skipped there.
void picture_if_on_screen(int x, int y, int16_t DIMEN_i, const std::string& file);
// The blank cell picture with a raised-to-0 y, only at an x above 1 (and wholly on the screen).
void blank_cell_at(int16_t x, int16_t y);

// Effect stage: the effect of the code in VVV_s. Flow::EndPass when a teleport's return trip
// ends the pass.
Flow item_effect(Gioco& g);
void magic_wine_hidden(Gioco& g);
// Effects of the surprise box and of teleports.
void surprise_box(Gioco& g);
Flow teleport_trip(Gioco& g);
void teleport_refused(Gioco& g);

// The temperature drift of every pass, run inside the generator's step.
void temperature_drift(Gioco& g);
// The reading of a temperature: body (outside = false) or outside.
std::string temperature_reading(float degrees, bool outside);

}  // namespace bruvio72

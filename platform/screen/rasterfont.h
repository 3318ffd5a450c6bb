// The raster-font toolbox: text in Windows raster fonts (.FON, .FNT) drawn on the graphics
// screen, read through FreeType's winfnt driver. One set of registered fonts per program.
//
// Font request of load_font: items separated by commas, letters in either case,
// unknown items ignored:
//   n<A>, n<A>-n<B>, n<A>-<B>  the registered fonts A to B (numbered from 0 in the order of
//                              registration) are loaded; without an n item, all of them;
//   s<P>                       the current font becomes the loaded one whose nominal point size
//                              is nearest to P (the first of equals); without it, the first.
#pragma once

#include <string>
#include <string_view>

namespace vpc {

// Registers every font of a raster font file of the current directory (name matched ignoring
// case). Returns the number of fonts registered: 0 for a missing file or one that holds none.
int register_fonts(std::string_view file_name);

// Loads fonts by a request (above) and makes one of them current. Returns the number of
// fonts loaded; 0 leaves no current font.
int load_font(std::string_view request);

// Colour of the text drawn from now on (a colour number of the current mode).
void set_text_colour(int colour);

// Draws CP437 text in the current font and colour with the top-left corner of its first cell at
// (x, y), rounded to whole pixels; pixels off the screen are ignored. Returns the width drawn in
// pixels: 0 without a current font.
int draw_text(float x, float y, std::string_view cp437_text);

// Forgets every registered and loaded font (a program's fresh start).
void unregister_fonts();

// The registered fonts, for tests and tools: face name and nominal size of each.
struct RegisteredFont {
  std::string face_name;
  int points = 0;
  int pixel_height = 0;
};
int registered_font_count();
RegisteredFont registered_font(int number);
int current_font();  // its registration number, -1 without one

}  // namespace vpc

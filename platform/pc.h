// The virtual PC as the programs see it: one call per statement of the machine they were written for.
// Every call charges the virtual clock its cost from the pace table and lets the machine run
// (script commands, window events, presenting the screen).
//
// Strings are CP437 byte strings (see cp437.h; write Italian literals as "perché"_cp).
// Errors are thrown as vpc::RuntimeError with the run-time's standard message.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/pace.h"
#include "platform/machine/error.h"
#include "platform/screen/cp437.h"

namespace vpc {

// ---- Screen -------------------------------------------------------------------------------------

// The five screen modes, numbered as the machine's SCREEN statement numbers them.
enum class Mode : int {
  Text = 0,     // 80x25 text, 16 colours, colours 16-31 blink
  Mono640 = 2,  // 640x200, 2 colours
  Ega320 = 7,   // 320x200, 16 colours, 40x25 text
  Ega640 = 8,   // 640x200, 16 colours, 80x25 text
  Vga320 = 13,  // 320x200, 256 colours, 40x25 text
};

// Paste actions of put_block.
enum class PutAction { Pset, Preset, Or, Xor, And };

void screen(Mode mode);  // change mode: clears the screen, default colours
Mode screen_mode();
void cls();
void color(int foreground);  // text colour
void color(int foreground, int background);
void locate(int row, int column);  // text row 1-25, column 1-80 (1-40)
void show_cursor(bool visible);    // the blinking text-mode cursor at the cursor position
int cursor_row();
int cursor_column();
void print(std::string_view text);            // no line end
void print_line(std::string_view text = {});  // text, then a line end
// Numbers as the machine prints them: leading blank or minus sign, one trailing blank.
void print_number(int value);
void print_number(float value);                         // up to seven significant digits
void print_number(double value);                        // up to sixteen significant digits
void pset(int x, int y, int colour);                    // off the screen: ignored
int point(int x, int y);                                // colour at a pixel; off the screen: -1
void line(int x1, int y1, int x2, int y2, int colour);  // solid line
void paint(int x, int y, int fill, int border);         // flood fill bounded by border colour
// Captures the block (x1,y1)-(x2,y2) as 16-bit words in the memory-image layout.
// buffer is sized by the caller (like the program's arrays); a block bigger than it is an error.
void get_block(int x1, int y1, int x2, int y2, std::span<uint16_t> buffer);
// Pastes a captured block with its top-left pixel at (x, y). Not wholly on screen: "Illegal function call".
void put_block(int x, int y, std::span<const uint16_t> buffer, PutAction action);

// Memory-image files (mark 0xFD, segment, offset, length, data). bload reads the data bytes into
// buffer from its first byte ("Bad file mode" for a wrong mark or a short file; data longer than
// the buffer is cut to it). bsave writes the first `bytes` bytes of buffer.
void bload(std::string_view file_name, std::span<uint16_t> buffer);
void bsave(std::string_view file_name, std::span<const uint16_t> buffer, std::size_t bytes);

// ---- Speaker ------------------------------------------------------------------------------------

void play(std::string_view mml);                         // music macro language; returns when the tune has finished
void sound(double frequency_hz, double duration_ticks);  // waits for earlier sounds, then plays on

// ---- Keyboard -----------------------------------------------------------------------------------

// A key is "" (none), one character, or "\0" followed by the scan code (arrows "\0H" "\0P" "\0K" "\0M").
std::string inkey();     // poll without waiting
std::string wait_key();  // wait for one key

// ---- Clock, pace, random numbers --------------------------------------------------------------

float timer();                // seconds since midnight of the virtual clock
std::string date();           // "MM-DD-YYYY"
void busy_wait(long counts);  // a counting loop of the original program, as one charge of time
// The processor the program runs on, slow until chosen: a program chooses at its start, and
// again where it reads its processor choice anew between games.
void run_on(Processor processor);
// The work of a loop of the program's own that polls no key and calls nothing that charges
// (a board filled cell by cell, a sort): `count` statements of one kind.
void charge_work(Cost kind, long count);
void pause_seconds(double seconds);  // lets that much virtual time pass
void randomize(double seed);
float rnd();  // uniform in [0, 1)

// ---- Files (current directory, names matched ignoring case) ----------------------------------

bool file_exists(std::string_view name);
// The command "ren FROM TO": a plain name of the current directory to another, or "*.EXT" to
// "*.EXT2" for every file with that extension. A missing file or a name already taken is
// skipped without a message, as the command interpreter would go on.
void rename_files(std::string_view from, std::string_view to);

// A sequential text file opened for reading, by the system's record rules.
class TextInput {
 public:
  explicit TextInput(std::string_view name);  // "File not found"
  ~TextInput();
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;
  int16_t read_int();  // a real read into an integer is rounded, halves to even
  float read_single();
  double read_double();
  std::string read_string();  // quoted or bare item
  std::string read_line();    // a whole line, without its line end
  bool eof() const;

 private:
  struct Impl;
  Impl* impl_;
};

// A sequential text file written whole: to a temporary file, renamed over the old one by close().
// Destroyed without close() (an error on the way), the old file stays as it was.
class TextOutput {
 public:
  explicit TextOutput(std::string_view name);
  ~TextOutput();
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  // Items of one record: strings quoted, integers and reals without blanks, one comma between.
  TextOutput& item(std::string_view text);
  TextOutput& item(int value);
  TextOutput& item(float value);
  TextOutput& item(double value);
  void end_record();                 // CR LF
  void raw(std::string_view bytes);  // bytes as they stand (a PRINT # of text)
  void close();

 private:
  struct Impl;
  Impl* impl_;
};

// A random-access file of fixed-length records; a missing file is created empty.
class RecordFile {
 public:
  RecordFile(std::string_view name, int record_length);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  std::string get(long record_number);                  // records from 1; past the end: zeros
  void put(long record_number, std::string_view data);  // padded with blanks to the length
 private:
  std::string get_record(long record_number);
  void put_record(long record_number, std::string_view data);
  struct Impl;
  Impl* impl_;
};

// ---- Number text ---------------------------------------------------------------------------------

std::string str(int value);     // " 3", "-2"
std::string str(float value);   // " .5", " 36.7": up to seven significant digits
std::string str(double value);  // up to sixteen significant digits
double val(std::string_view text);
int16_t cint(double value);  // nearest, halves to even; out of 16-bit range: "Overflow"

// ---- Programs ------------------------------------------------------------------------------------

// Runs a program through the command line and waits for it; the outcome is not reported.
void run_and_wait(std::string_view dos_command);
// Replaces the running program by another; a missing program: "File not found".
[[noreturn]] void replace_program(std::string_view dos_name);
[[noreturn]] void end_program();

}  // namespace vpc

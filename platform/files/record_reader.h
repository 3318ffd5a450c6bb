// Items of text records read one after another, crossing line ends as needed:
// - blanks and line ends before an item are skipped; a line ends with CR LF, LF or CR;
//   the text ends at its end or at the first Ctrl-Z (26);
// - a string item in double quotes runs to the next quote (or the line end), blanks and commas
//   included, and ends at the comma or line end after it; a bare one runs to the next comma or
//   line end, without its trailing blanks;
// - a number item runs to the next blank, comma or line end and is the number at its start
//   (0 when none); a number in quotes reads as 0;
// - an item asked for when none is left: "Input past end of file";
// - one read (an item with the blanks and line ends before it, or a line) spans at most
//   kMaxReadBytes bytes, far more than any file of the programs holds; a longer one is
//   "Line buffer overflow", so that a damaged file never makes a reader's memory or time grow.
// The bytes are taken from their source a chunk at a time as the items need them, so that a
// file is never held whole.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vpc {

class RecordReader {
 public:
  // Fills `buffer` with up to `size` bytes of the text; 0 at its end.
  using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

  static constexpr std::size_t kMaxReadBytes = 512;

  explicit RecordReader(Source source);
  explicit RecordReader(std::string bytes);  // a text held whole

  std::string next_string();
  std::string next_number_item();  // the item's text, to be turned into a number
  int16_t next_int();              // rounded, halves to even; beyond 16 bits: "Overflow"
  float next_single();
  double next_double();
  std::string next_line();  // the rest of the line as it stands, without its end

  bool at_end() const;
  std::size_t position() const { return taken_ + at_; }  // bytes consumed from the start

 private:
  void skip_to_item();  // blanks and line ends; "Input past end of file" at the end
  void skip_blanks();
  bool take_line_end();
  void finish_item();  // the blanks, then the comma or line end after an item
  bool at_line_end();
  void start_read();  // a read begins here: the bound counts from this byte
  bool exhausted();   // at_end(), once the read is within its bound
  char peek() const { return buffer_[at_]; }
  char take() { return buffer_[at_++]; }
  void refill() const;  // the next chunk, once every byte in hand is consumed

  Source source_;
  mutable std::string buffer_;  // the bytes in hand: its first size_ bytes
  mutable std::size_t size_ = 0;
  mutable std::size_t at_ = 0;     // the next byte of buffer_
  mutable std::size_t taken_ = 0;  // bytes consumed before buffer_'s first one
  mutable bool ended_ = false;     // the source is exhausted or its text ended at a Ctrl-Z
  std::size_t read_start_ = 0;     // position() where the current read began
};

}  // namespace vpc

// Items of text records read one after another, crossing line ends as needed:
// - blanks and line ends before an item are skipped; a line ends with CR LF, LF or CR;
//   the text ends at its end or at the first Ctrl-Z (26);
// - a string item in double quotes runs to the next quote (or the line end), blanks and commas
//   included, and ends at the comma or line end after it; a bare one runs to the next comma or
//   line end, without its trailing blanks;
// - a number item runs to the next blank, comma or line end and is the number at its start
//   (0 when none); a number in quotes reads as 0;
// - an item asked for when none is left: "Input past end of file".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vpc {

class RecordReader {
 public:
  explicit RecordReader(std::string bytes);

  std::string next_string();
  std::string next_number_item();  // the item's text, to be turned into a number
  int16_t next_int();              // rounded, halves to even; beyond 16 bits: "Overflow"
  float next_single();
  double next_double();
  std::string next_line();         // the rest of the line as it stands, without its end

  bool at_end() const { return position_ >= bytes_.size(); }
  std::size_t position() const { return position_; }

 private:
  void skip_to_item();             // blanks and line ends; "Input past end of file" at the end
  void skip_blanks();
  bool take_line_end();
  void finish_item();              // the blanks, then the comma or line end after an item
  bool at_line_end() const;
  char peek() const { return bytes_[position_]; }

  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace vpc

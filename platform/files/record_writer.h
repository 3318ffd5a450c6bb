// Text records as the programs write them: items separated by one comma, strings in double
// quotes as they stand, numbers without blanks (reals to seven significant digits), CR LF at the
// end of each record.
#pragma once
#include <string>
#include <string_view>

namespace vpc {

class RecordWriter {
 public:
  void item(std::string_view text);
  void item(int value);
  void item(float value);
  void item(double value);
  void end_record();
  void raw(std::string_view bytes);  // bytes as they stand; the next item starts without a comma
  const std::string& bytes() const { return bytes_; }

 private:
  void separate();
  std::string bytes_;
  bool item_written_ = false;  // in the current record, so the next item needs a comma
};

}  // namespace vpc

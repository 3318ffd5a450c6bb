/*
 * Cuts a byte buffer into items with one forward position that successful reads move on and
 * nothing moves back. An item read passes leading blanks and line ends, collects its text, then
 * eats one separator, so the next read starts right behind it. Line ends are tested by one helper
 * and consumed by another, which keeps CR LF a single end.
 */
#include "platform/record_reader.h"

#include "platform/error.h"
#include "platform/numtext.h"

namespace vpc {
namespace {
constexpr char kEndOfText = 26;  // Ctrl-Z
}

RecordReader::RecordReader(std::string bytes) : bytes_(std::move(bytes)) {
  const std::size_t end = bytes_.find(kEndOfText);
  if (end != std::string::npos) bytes_.resize(end);
}

bool RecordReader::at_line_end() const { return !at_end() && (peek() == '\r' || peek() == '\n'); }

bool RecordReader::take_line_end() {
  if (at_end()) return false;
  if (peek() == '\r') {
    ++position_;
    // A CR may be the last byte, so the end is tested before looking for its LF.
    if (!at_end() && peek() == '\n') ++position_;
    return true;
  }
  if (peek() == '\n') {
    ++position_;
    return true;
  }
  return false;
}

void RecordReader::skip_blanks() {
  while (!at_end() && peek() == ' ') ++position_;
}

void RecordReader::skip_to_item() {
  while (!at_end() && (peek() == ' ' || peek() == '\r' || peek() == '\n')) ++position_;
  // Callers peek right after this without a test of their own, so they count on fail not
  // returning.
  if (at_end()) fail(msg::kInputPastEnd);
}

void RecordReader::finish_item() {
  skip_blanks();
  // At most one comma goes: in "5,,7" the second read starts at the second comma and gives an
  // empty item.
  if (!at_end() && peek() == ',') {
    ++position_;
    return;
  }
  take_line_end();
}

std::string RecordReader::next_string() {
  skip_to_item();
  std::string item;
  if (peek() == '"') {
    ++position_;
    while (!at_end() && peek() != '"' && !at_line_end()) item += bytes_[position_++];
    if (!at_end() && peek() == '"') ++position_;
    // What stands between the closing quote and the comma or line end belongs to no item.
    skip_blanks();
    while (!at_end() && peek() != ',' && !at_line_end()) ++position_;
    finish_item();
    return item;
  }
  while (!at_end() && peek() != ',' && !at_line_end()) item += bytes_[position_++];
  while (!item.empty() && item.back() == ' ') item.pop_back();
  finish_item();
  return item;
}

std::string RecordReader::next_number_item() {
  skip_to_item();
  if (peek() == '"') {
    // Called only to move past the quoted text and its separator.
    next_string();
    return {};  // text in quotes is no number
  }
  std::string item;
  while (!at_end() && peek() != ' ' && peek() != ',' && !at_line_end()) item += bytes_[position_++];
  finish_item();
  return item;
}

int16_t RecordReader::next_int() { return round_to_int16(text_to_double(next_number_item())); }
float RecordReader::next_single() { return text_to_single(next_number_item()); }
double RecordReader::next_double() { return text_to_double(next_number_item()); }

std::string RecordReader::next_line() {
  if (at_end()) fail(msg::kInputPastEnd);
  std::string line;
  while (!at_end() && !at_line_end()) line += bytes_[position_++];
  take_line_end();
  return line;
}

}  // namespace vpc

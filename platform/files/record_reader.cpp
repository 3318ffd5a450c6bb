/*
 * Reads items from a buffer that refill() loads whenever its bytes are used up. Each read marks
 * its start with start_read(), takes bytes while exhausted() says there are more, then consumes
 * the separator behind the item, so the next read starts clean. peek() and take() check nothing
 * themselves: an end test must come before them, as it also brings in the next chunk.
 */
#include "platform/files/record_reader.h"

#include <cstring>

#include "platform/files/numtext.h"
#include "platform/machine/error.h"

namespace vpc {
namespace {
constexpr char kEndOfText = 26;  // Ctrl-Z
constexpr std::size_t kChunkBytes = 16384;
}  // namespace

bool RecordReader::exhausted() {
  if (position() - read_start_ > kMaxReadBytes) fail(msg::kLineBufferOverflow);
  return at_end();
}

void RecordReader::start_read() { read_start_ = position(); }

RecordReader::RecordReader(Source source) : source_(std::move(source)) {}

// With ended_ set from the start, refill() never calls the empty source_.
RecordReader::RecordReader(std::string bytes) : buffer_(std::move(bytes)), ended_(true) {
  const std::size_t end = buffer_.find(kEndOfText);
  if (end != std::string::npos) buffer_.resize(end);
  size_ = buffer_.size();
}

void RecordReader::refill() const {
  if (ended_ || at_ < size_) return;
  // Moving at_ into taken_ keeps position() unchanged across chunks.
  taken_ += at_;
  at_ = 0;
  if (buffer_.size() < kChunkBytes) buffer_.resize(kChunkBytes);  // once: the chunks reuse it
  size_ = source_(buffer_.data(), kChunkBytes);
  if (size_ == 0) ended_ = true;
  const auto* end = static_cast<const char*>(std::memchr(buffer_.data(), kEndOfText, size_));
  if (end != nullptr) {
    size_ = static_cast<std::size_t>(end - buffer_.data());
    // Ends the text even if the source has more bytes after the Ctrl-Z.
    ended_ = true;
  }
}

bool RecordReader::at_end() const {
  refill();
  return at_ >= size_;
}

bool RecordReader::at_line_end() { return !exhausted() && (peek() == '\r' || peek() == '\n'); }

bool RecordReader::take_line_end() {
  if (at_end()) return false;
  if (peek() == '\r') {
    ++at_;
    // The LF may be the first byte of the next chunk; at_end() loads it before the look.
    if (!at_end() && peek() == '\n') ++at_;
    return true;
  }
  if (peek() == '\n') {
    ++at_;
    return true;
  }
  return false;
}

void RecordReader::skip_blanks() {
  while (!exhausted() && peek() == ' ') ++at_;
}

void RecordReader::skip_to_item() {
  start_read();
  while (!exhausted() && (peek() == ' ' || peek() == '\r' || peek() == '\n')) ++at_;
  if (at_end()) fail(msg::kInputPastEnd);
}

void RecordReader::finish_item() {
  skip_blanks();
  // Takes one comma only, so "a,,b" yields an empty string item in the middle.
  if (!exhausted() && peek() == ',') {
    ++at_;
    return;
  }
  take_line_end();
}

std::string RecordReader::next_string() {
  skip_to_item();
  std::string item;
  if (peek() == '"') {
    ++at_;
    while (!exhausted() && peek() != '"' && !at_line_end()) item += take();
    if (!exhausted() && peek() == '"') ++at_;
    // What stands between the closing quote and the comma or line end belongs to no item.
    skip_blanks();
    while (!exhausted() && peek() != ',' && !at_line_end()) ++at_;
    finish_item();
    return item;
  }
  while (!exhausted() && peek() != ',' && !at_line_end()) item += take();
  while (!item.empty() && item.back() == ' ') item.pop_back();
  finish_item();
  return item;
}

std::string RecordReader::next_number_item() {
  skip_to_item();
  if (peek() == '"') {
    // Consumes the quoted item with its separator, so the next read starts behind it.
    next_string();
    return {};  // text in quotes is no number
  }
  std::string item;
  while (!exhausted() && peek() != ' ' && peek() != ',' && !at_line_end()) item += take();
  // A blank also separates numbers: "12 34" leaves the reader at 34.
  finish_item();
  return item;
}

int16_t RecordReader::next_int() { return round_to_int16(text_to_double(next_number_item())); }
float RecordReader::next_single() { return text_to_single(next_number_item()); }
double RecordReader::next_double() { return text_to_double(next_number_item()); }

std::string RecordReader::next_line() {
  start_read();
  // An empty line returns an empty string; only the end of the text fails.
  if (at_end()) fail(msg::kInputPastEnd);
  std::string line;
  while (!exhausted() && !at_line_end()) line += take();
  take_line_end();
  return line;
}

}  // namespace vpc

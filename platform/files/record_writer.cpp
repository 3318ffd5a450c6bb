/*
 * Builds the text of records in memory: separate() puts a comma before an item unless it is the
 * first one since end_record() or raw(), and bytes() hands out everything gathered so far.
 */
#include "platform/files/record_writer.h"

#include "platform/files/numtext.h"

namespace vpc {

// Called once by each item(), before its text: items 1 and 2 give 1,2 with no comma at either end.
void RecordWriter::separate() {
  if (item_written_) bytes_ += ',';
  item_written_ = true;
}

void RecordWriter::item(std::string_view text) {
  separate();
  bytes_ += '"';
  bytes_ += text;
  bytes_ += '"';
}

void RecordWriter::item(int value) {
  separate();
  bytes_ += record_number_text(value);
}

void RecordWriter::item(float value) {
  separate();
  bytes_ += record_number_text(value);
}

void RecordWriter::item(double value) {
  separate();
  bytes_ += record_number_text(value);
}

void RecordWriter::end_record() {
  bytes_ += "\r\n";
  item_written_ = false;
}

void RecordWriter::raw(std::string_view bytes) {
  bytes_ += bytes;
  item_written_ = false;
}

}  // namespace vpc

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <variant>

#include "platform/files/record_reader.h"
#include "platform/pc.h"
#include "platform/tests/temp_dir_fixture.h"

namespace vpc {
namespace {

using testing::error_of;

// One read and what it gives.
// clang-format off
struct Str { std::string value; };
struct Int { int16_t value; };
struct Single { float value; };
struct Double { double value; };
struct Line { std::string value; };
// clang-format on
struct PastEnd {};
using Read = std::variant<Str, Int, Single, Double, Line, PastEnd>;

void check_read(RecordReader& reader, const Read& read) {
  std::visit(
      [&](const auto& expected) {
        using T = std::decay_t<decltype(expected)>;
        if constexpr (std::is_same_v<T, Str>) { EXPECT_EQ(reader.next_string(), expected.value); }
        if constexpr (std::is_same_v<T, Int>) { EXPECT_EQ(reader.next_int(), expected.value); }
        if constexpr (std::is_same_v<T, Single>) { EXPECT_EQ(reader.next_single(), expected.value); }
        if constexpr (std::is_same_v<T, Double>) { EXPECT_EQ(reader.next_double(), expected.value); }
        if constexpr (std::is_same_v<T, Line>) { EXPECT_EQ(reader.next_line(), expected.value); }
        if constexpr (std::is_same_v<T, PastEnd>) {
          EXPECT_EQ(error_of([&] { reader.next_string(); }), msg::kInputPastEnd);
          EXPECT_EQ(error_of([&] { reader.next_int(); }), msg::kInputPastEnd);
        }
      },
      read);
}

TEST(TextRecordReading, ItemsByTheRecordRules) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<Read> reads;
  } cases[] = {
      {"quoted string keeps blanks and commas", "\"a, b \",c\r\n", {Str{"a, b "}, Str{"c"}, PastEnd{}}},
      {"bare string trimmed of trailing blanks", "  name  ,  42  \r\n", {Str{"name"}, Int{42}, PastEnd{}}},
      {"score line", "\"Mario\",\" 1250\"\r\n", {Str{"Mario"}, Str{" 1250"}}},
      {"quoted number read as integer", "\" 1\",\" 0\"\r\n", {Int{0}, Int{0}, PastEnd{}}},
      {"reals", "36.6,.1,1E-08,-3,-.5\r\n", {Single{36.6f}, Single{0.1f}, Single{1e-8f}, Single{-3.0f}, Single{-0.5f}}},
      {"double", "0.1,1D-17\r\n", {Double{0.1}, Double{1e-17}}},
      {"reals into integers, halves to even",
       "2.5,3.5,-2.5,0.5,1.5,-7.6\r\n",
       {Int{2}, Int{4}, Int{-2}, Int{0}, Int{2}, Int{-8}}},
      {"text that is no number", "abc,12x,,-\r\n", {Int{0}, Int{12}, Int{0}, Int{0}, PastEnd{}}},
      {"blank ends a number", "1 2\r\n", {Int{1}, Int{2}}},
      {"blanks before a comma", "1 ,2\r\n", {Int{1}, Int{2}, PastEnd{}}},
      {"line feeds alone", "1,0\n7\n", {Int{1}, Int{0}, Int{7}, PastEnd{}}},
      {"last line without its end", "1\r\n\"last\"", {Int{1}, Str{"last"}, PastEnd{}}},
      {"reads cross empty lines", "\"a\"\r\n\r\n  \r\n\"b\"\r\n", {Str{"a"}, Str{"b"}, PastEnd{}}},
      {"Ctrl-Z ends the text", std::string("7\r\n\x1A") + "9\r\n", {Int{7}, PastEnd{}}},
      {"empty bare items", ",x\r\n", {Str{""}, Str{"x"}}},
      {"quote without its end stops at the line end", "\"abc\r\ndef\r\n", {Str{"abc"}, Str{"def"}}},
      {"text after a closing quote belongs to no item", "\"ab\" junk,cd\r\n", {Str{"ab"}, Str{"cd"}}},
      {"whole lines",
       "first, with comma \r\n\r\nthird",
       {Line{"first, with comma "}, Line{""}, Line{"third"}, PastEnd{}}},
      {"line after items", "1,2\r\nrest\r\n", {Int{1}, Int{2}, Line{"rest"}}},
      {"empty file", "", {PastEnd{}}},
      {"only blanks and line ends", "  \r\n \n", {PastEnd{}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordReader reader(c.bytes);
    for (const Read& read : c.reads) check_read(reader, read);
    // The same text from a file that comes one byte at a time: chunks end anywhere, also
    // between the CR and the LF of a line end.
    std::size_t at = 0;
    RecordReader trickle([&](char* buffer, std::size_t) -> std::size_t {
      if (at == c.bytes.size()) return 0;
      buffer[0] = c.bytes[at++];
      return 1;
    });
    for (const Read& read : c.reads) check_read(trickle, read);
  }
}

// A file is read as far as its items go, however long it is.
TEST(TextRecordReading, AnEndlessFileIsReadOnlyAsFarAsItsItems) {
  std::size_t pulled = 0;
  RecordReader reader([&](char* buffer, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) buffer[i] = "12,"[(pulled + i) % 3];
    pulled += size;
    return size;
  });
  EXPECT_EQ(reader.next_int(), 12);
  EXPECT_EQ(reader.next_int(), 12);
  EXPECT_LE(pulled, 16384u);
}

// One read spans at most kMaxReadBytes bytes, blanks and line ends before its item included.
TEST(TextRecordReading, AReadBeyondItsBoundIsALineBufferOverflow) {
  constexpr std::size_t kBound = RecordReader::kMaxReadBytes;
  const std::string longest(kBound, 'x');
  const struct {
    const char* what;
    std::string bytes;
    std::function<void(RecordReader&)> read;
  } too_long[] = {
      {"bare item", longest + "x\r\n", [](RecordReader& r) { r.next_string(); }},
      {"quoted item", "\"" + longest + "\"\r\n", [](RecordReader& r) { r.next_string(); }},
      {"number", longest + "1\r\n", [](RecordReader& r) { r.next_int(); }},
      {"blank lines before an item", std::string(kBound / 2 + 1, '\n') + std::string(kBound / 2, ' ') + "1",
       [](RecordReader& r) { r.next_int(); }},
      {"line", longest + "x", [](RecordReader& r) { r.next_line(); }},
  };
  for (const auto& c : too_long) {
    RecordReader reader(c.bytes);
    EXPECT_EQ(error_of([&] { c.read(reader); }), msg::kLineBufferOverflow) << c.what;
  }
  RecordReader longest_item(longest + "\r\n" + longest);
  EXPECT_EQ(longest_item.next_string(), longest);
  EXPECT_EQ(longest_item.next_line(), longest);

  std::size_t pulled = 0;
  RecordReader endless([&](char* buffer, std::size_t size) {
    std::fill(buffer, buffer + size, '\0');
    pulled += size;
    return size;
  });
  EXPECT_EQ(error_of([&] { endless.next_string(); }), msg::kLineBufferOverflow);
  EXPECT_LE(pulled, 16384u);
}

TEST(TextRecordReading, IntegerBeyondSixteenBitsOverflows) {
  for (const char* text : {"40000", "32767.5", "-32769", "1E5"}) {
    RecordReader reader(text);
    EXPECT_EQ(error_of([&] { reader.next_int(); }), msg::kOverflow) << text;
  }
  RecordReader reader("-32768.5,32767.4");
  EXPECT_EQ(reader.next_int(), -32768);
  EXPECT_EQ(reader.next_int(), 32767);
}

using TextFiles = testing::InTemporaryDirectory;

TEST_F(TextFiles, RecordsWrittenByteForByte) {
  const struct {
    const char* what;
    std::function<void(TextOutput&)> write;
    std::string bytes;
  } cases[] = {
      {"score line", [](TextOutput& o) { o.item("Mario").item(str(1250)).end_record(); }, "\"Mario\",\" 1250\"\r\n"},
      {"replay record", [](TextOutput& o) { o.item(0).item(0).end_record(); }, "0,0\r\n"},
      {"board choice", [](TextOutput& o) { o.item(str(8)).item(str(8)).item(3).end_record(); },
       "\x22\x20\x38\x22\x2C\x22\x20\x38\x22\x2C\x33\x0D\x0A"},
      {"reals without blanks",
       [](TextOutput& o) {
         o.item(36.6f).item(0.5f).item(-3.0f).item(1e-8f).item(20.0f).item(36.6f + 0.1f).end_record();
       },
       "36.6,.5,-3,1E-08,20,36.7\r\n"},
      {"negative integer and double", [](TextOutput& o) { o.item(-40).item(0.1).end_record(); }, "-40,.1\r\n"},
      // clang-format off
      {"each record starts without a comma", [](TextOutput& o) { o.item(1).end_record(); o.item(2).end_record(); },
       "1\r\n2\r\n"},
      {"string with comma and apostrophe", [](TextOutput& o) { o.item("a,'b").end_record(); }, "\"a,'b\"\r\n"},
      {"raw text", [](TextOutput& o) { o.raw("abc"); o.item(1).end_record(); }, "abc1\r\n"},
      // clang-format on
      {"nothing", [](TextOutput&) {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextOutput out("out.txt");
    c.write(out);
    out.close();
    EXPECT_EQ(file_bytes("out.txt"), c.bytes);
  }
}

TEST_F(TextFiles, SavedGameComesBackAsWritten) {
  std::vector<std::string> rows;
  for (int y = 1; y <= 33; ++y) rows.push_back(std::string(190, "XM ,'U"[y % 6]) + "a, b'c");
  std::vector<int> values;
  for (int i = 0; i < 39; ++i) values.push_back(i * 997 % 65536 - 32768);
  {
    TextOutput out("SALVA3.DT");
    for (const auto& row : rows) out.item(row).end_record();
    out.item(values[0]).item(36.6f + 0.1f).item(-2.5f);
    for (std::size_t i = 1; i < values.size(); ++i) out.item(values[i]);
    out.end_record();
    out.close();
  }
  TextInput in("salva3.dt");
  for (const auto& row : rows) EXPECT_EQ(in.read_string(), row);
  EXPECT_EQ(in.read_int(), values[0]);
  EXPECT_EQ(in.read_single(), 36.7f);  // seven digits stored: the nearest float to 36.7
  EXPECT_EQ(in.read_single(), -2.5f);
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_EQ(in.read_int(), values[i]);
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(error_of([&] { in.read_int(); }), msg::kInputPastEnd);
}

TEST_F(TextFiles, OutputNotClosedWritesNothing) {
  put_file("score.max", "old\r\n");
  {
    TextOutput out("score.max");
    out.item("new").end_record();
    TextOutput fresh("fresh.txt");
    fresh.item(1);
  }
  EXPECT_EQ(file_bytes("score.max"), "old\r\n");
  EXPECT_EQ(directory_names(), std::vector<std::string>{"score.max"});
}

TEST_F(TextFiles, OutputIsFinishedByClose) {
  TextOutput out("rese.tmp");
  out.item(1).item(0).end_record();
  out.close();
  out.close();
  EXPECT_EQ(file_bytes("rese.tmp"), "1,0\r\n");
  EXPECT_EQ(error_of([&] { out.item(2); }), msg::kBadFileNumber);
}

TEST_F(TextFiles, InputReadsTheWholeFileAtTheOpen) {
  put_file("Proce.Tip", "1\r\n");
  TextInput in("PROCE.TIP");
  std::filesystem::remove("Proce.Tip");
  EXPECT_FALSE(in.eof());
  EXPECT_EQ(in.read_int(), 1);
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(error_of([] { TextInput again("proce.tip"); }), msg::kFileNotFound);
}

}  // namespace
}  // namespace vpc

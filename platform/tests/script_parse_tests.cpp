/*
 * Feeds short scripts to parse_script and compares what comes back with tables. Scripts that parse
 * are checked field by field through the equality of ScriptCommand, and rejected ones through the
 * text of the ScriptError they throw. A third group checks that a command keeps the number of its
 * line in the source, since comments and blank lines yield no command but still count.
 */
#include <gtest/gtest.h>

#include "platform/script/script.h"

namespace vpc {
namespace {

using Kind = ScriptCommand::Kind;
using Keys = std::vector<std::string>;

// A key without a character is two bytes, a zero and then the scan code. That keeps ext('H'), the
// up arrow, apart from a typed "H", which is one byte. The string is built by length because a
// literal "\0H" would end at its zero.
std::string ext(char scan) { return std::string(1, '\0') + scan; }

TEST(ScriptParse, EachCommandAndItsArguments) {
  struct Case {
    const char* line;
    // Filled in the order kind, line, keys, milliseconds, text; "hold Right 700" gives {Hold, 1,
    // {ext('M')}, 700, ""}. The line is 1 throughout because the scripts of this table have a
    // single line.
    ScriptCommand expected;
  };
  const Case cases[] = {
      {"key Esc Enter Space Backspace Tab", {Kind::Key, 1, {"\x1b", "\r", " ", "\b", "\t"}, 0, ""}},
      {"key Up Down Left Right Del", {Kind::Key, 1, {ext('H'), ext('P'), ext('K'), ext('M'), ext('S')}, 0, ""}},
      {"key F1 F10 Home End PgUp PgDn Ins",
       {Kind::Key, 1, {ext(';'), ext('D'), ext('G'), ext('O'), ext('I'), ext('Q'), ext('R')}, 0, ""}},
      {"key esc ENTER", {Kind::Key, 1, {"\x1b", "\r"}, 0, ""}},
      {"key \"ab\" Enter \"c\"", {Kind::Key, 1, {"a", "b", "\r", "c"}, 0, ""}},
      {"key \"perch\xC3\xA9\"", {Kind::Key, 1, {"p", "e", "r", "c", "h", "\x82"}, 0, ""}},
      {"key \"say \\\"hi\\\" \\\\\"", {Kind::Key, 1, {"s", "a", "y", " ", "\"", "h", "i", "\"", " ", "\\"}, 0, ""}},
      {"key \"#\"", {Kind::Key, 1, {"#"}, 0, ""}},
      {"key \"HPKM\"", {Kind::Key, 1, {"H", "P", "K", "M"}, 0, ""}},  // typed capitals, not arrows
      {"hold Right 700", {Kind::Hold, 1, {ext('M')}, 700, ""}},
      {"hold \"x\" 0", {Kind::Hold, 1, {"x"}, 0, ""}},
      {"wait 250", {Kind::Wait, 1, {}, 250, ""}},
      {"  wait\t 0  ", {Kind::Wait, 1, {}, 0, ""}},
      {"until-text \"Premi un tasto\"", {Kind::UntilText, 1, {}, 60000, "Premi un tasto"}},
      {"until-text \"Pi\xC3\xB9\" 1500", {Kind::UntilText, 1, {}, 1500, "Pi\x97"}},
      {"shot out/title.png", {Kind::Shot, 1, {}, 0, "out/title.png"}},
      {"text \"grid file.txt\"", {Kind::Text, 1, {}, 0, "grid file.txt"}},
      {"quit", {Kind::Quit, 1, {}, 0, ""}},
  };
  for (const Case& c : cases) {
    const auto commands = parse_script(c.line);
    // Must be an ASSERT: the next line reads commands[0], which does not exist if nothing was
    // parsed.
    ASSERT_EQ(commands.size(), 1u) << c.line;
    EXPECT_EQ(commands[0], c.expected) << c.line;
  }
}

TEST(ScriptParse, CommentsAndBlankLinesKeepLineNumbers) {
  // The "\r" before the fourth line's end must not become part of the key name, and the last line
  // counts although no newline closes it.
  const auto commands = parse_script("# start\n\n   \nkey Enter\r\n  # indented comment\nwait 5\nquit");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].line, 4);
  EXPECT_EQ(commands[1].line, 6);
  EXPECT_EQ(commands[2].line, 7);
  EXPECT_TRUE(parse_script("").empty());
  EXPECT_TRUE(parse_script("# only a comment\n").empty());
}

TEST(ScriptParse, BadLinesAreReportedWithTheirLineNumber) {
  struct Case {
    const char* script;
    // Looked for anywhere inside what(), so an entry may leave out the start of the message, as
    // the one for the twenty-digit wait does.
    const char* message;
  };
  const Case cases[] = {
      {"klick Enter", "line 1: unknown command \"klick\""},
      {"wait 5\nKey Enter", "line 2: unknown command \"Key\""},
      {"key", "line 1: wrong number of arguments for \"key\""},
      {"key Enter Foo", "line 1: unknown key \"Foo\""},
      {"key F11", "line 1: unknown key \"F11\""},
      {"key \"\xE2\x82\xAC\"", "line 1: \"\xE2\x82\xAC\" is not a character of the machine"},
      {"key \"abc", "line 1: a quoted text has no closing '\"'"},
      {"key \"a\"b", "line 1: a blank must follow a quoted text"},
      {"hold Up", "line 1: wrong number of arguments for \"hold\""},
      {"hold \"ab\" 100", "line 1: \"hold\" holds exactly one key"},
      {"hold Up soon", "line 1: \"soon\" is not a number of milliseconds"},
      {"wait -5", "line 1: \"-5\" is not a number of milliseconds"},
      {"wait 1.5", "line 1: \"1.5\" is not a number of milliseconds"},
      {"wait \"10\"", "line 1: \"10\" is not a number of milliseconds"},
      {"wait 99999999999999999999", "is not a number of milliseconds"},
      {"wait", "line 1: wrong number of arguments for \"wait\""},
      {"until-text \"\"", "line 1: \"until-text\" needs a text"},
      {"until-text \"a\" 5 6", "line 1: wrong number of arguments for \"until-text\""},
      {"shot", "line 1: wrong number of arguments for \"shot\""},
      {"text a b", "line 1: wrong number of arguments for \"text\""},
      {"quit now", "line 1: wrong number of arguments for \"quit\""},
      {"\"key\" Enter", "line 1: a line must begin with a command"},
  };
  for (const Case& c : cases) {
    try {
      parse_script(c.script);
      // Reached when nothing was thrown; the failure is noted and the loop goes on to the other
      // scripts.
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.script << " -> " << e.what();
    }
  }
}

}  // namespace
}  // namespace vpc

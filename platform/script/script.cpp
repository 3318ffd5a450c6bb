/*
 * Turns the text of a script into a list of commands, or throws ScriptError with the number of the
 * first bad line. parse_script() cuts the source into lines and skips blank and comment lines;
 * tokenize() splits each remaining line into words, and parse_command() checks the words and fills
 * in one command. Whether a word was quoted travels with it, because that decides if it is text or
 * a name. Arguments are checked here, so the runner can rely, for instance, on a hold having
 * exactly one key.
 */
#include "platform/script/script.h"

#include <charconv>
#include <optional>

#include "platform/keyboard/key_names.h"
#include "platform/screen/cp437.h"

namespace vpc {
namespace {

struct Token {
  std::string text;
  bool quoted = false;
};

// The carriage return counts as a blank, so lines ending in CR LF parse like those ending in LF.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Words separated by blanks; "..." is one word, with \" and \\ inside.
std::vector<Token> tokenize(std::string_view line, int line_number) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i == line.size()) return tokens;
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      while (true) {
        if (i == line.size()) throw ScriptError(line_number, "a quoted text has no closing '\"'");
        char c = line[i++];
        if (c == '"') break;
        // A backslash is dropped only before a quote or another backslash; elsewhere it stays, so
        // \n inside quotes is two characters.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        token.text += c;
      }
      // Rejects "ab"cd, which would otherwise split into two words with no blank between them.
      if (i < line.size() && !is_blank(line[i])) throw ScriptError(line_number, "a blank must follow a quoted text");
    } else {
      while (i < line.size() && !is_blank(line[i])) token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
}

std::string cp437_text(const Token& token, int line_number) {
  std::string cp437;
  // Characters are converted one by one so that one without a CP437 form is reported.
  std::size_t i = 0;
  const std::string& s = token.text;
  while (i < s.size()) {
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes the UTF-8 character has. If the text ends early, substr()
    // returns what is left and the loop ends.
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    const std::string one = s.substr(i, n);
    const std::string converted = cp437_from_utf8(one);
    // A result of "?" stands for a character that has no CP437 form, unless the script really
    // wrote a question mark.
    if (converted == "?" && one != "?")
      throw ScriptError(line_number, "\"" + one + "\" is not a character of the machine");
    cp437 += converted;
    i += n;
  }
  return cp437;
}

// A quoted word gives one key a character, so "ab" is two keys and "" is none; an unquoted word
// must be the name of a single key.
std::vector<std::string> keys_of(const Token& token, int line_number) {
  std::vector<std::string> keys;
  if (token.quoted) {
    for (char c : cp437_text(token, line_number)) keys.emplace_back(1, c);
    return keys;
  }
  auto key = key_from_name(token.text);
  if (!key) throw ScriptError(line_number, "unknown key \"" + token.text + "\"");
  keys.push_back(*key);
  return keys;
}

int64_t milliseconds(const Token& token, int line_number) {
  int64_t value = 0;
  const char* first = token.text.data();
  const char* last = first + token.text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars() stops at the first character that is not part of the number, so comparing end
  // with last rejects 10ms. The upper bound lets the runner multiply by 1,000,000 for nanoseconds:
  // the product is at most 10^15, far inside int64_t.
  if (token.quoted || token.text.empty() || error != std::errc() || end != last || value < 0 || value > 1'000'000'000)
    throw ScriptError(line_number, "\"" + token.text + "\" is not a number of milliseconds");
  return value;
}

void expect_arguments(const std::vector<Token>& tokens, std::size_t least, std::size_t most, int line_number) {
  // The command itself is the first token. There is at least one, because parse_script() skips
  // blank lines, so the subtraction cannot wrap.
  const std::size_t given = tokens.size() - 1;
  if (given < least || given > most)
    throw ScriptError(line_number, "wrong number of arguments for \"" + tokens[0].text + "\"");
}

ScriptCommand parse_command(const std::vector<Token>& tokens, int line_number) {
  using Kind = ScriptCommand::Kind;
  ScriptCommand command;
  command.line = line_number;
  const std::string& name = tokens[0].text;
  if (tokens[0].quoted) throw ScriptError(line_number, "a line must begin with a command");
  if (name == "key") {
    expect_arguments(tokens, 1, SIZE_MAX, line_number);
    command.kind = Kind::Key;
    for (std::size_t i = 1; i < tokens.size(); ++i)
      for (std::string& key : keys_of(tokens[i], line_number)) command.keys.push_back(std::move(key));
  } else if (name == "hold") {
    expect_arguments(tokens, 2, 2, line_number);
    command.kind = Kind::Hold;
    command.keys = keys_of(tokens[1], line_number);
    // Quoted text may give no key or several, and the runner reads just keys[0].
    if (command.keys.size() != 1) throw ScriptError(line_number, "\"hold\" holds exactly one key");
    command.ms = milliseconds(tokens[2], line_number);
  } else if (name == "wait") {
    expect_arguments(tokens, 1, 1, line_number);
    command.kind = Kind::Wait;
    command.ms = milliseconds(tokens[1], line_number);
  } else if (name == "until-text") {
    expect_arguments(tokens, 1, 2, line_number);
    command.kind = Kind::UntilText;
    command.text = cp437_text(tokens[1], line_number);
    if (command.text.empty()) throw ScriptError(line_number, "\"until-text\" needs a text");
    // Three tokens mean the command, the text and a limit.
    command.ms = tokens.size() == 3 ? milliseconds(tokens[2], line_number) : kUntilTextDefaultMs;
  } else if (name == "shot" || name == "text") {
    expect_arguments(tokens, 1, 1, line_number);
    command.kind = name == "shot" ? Kind::Shot : Kind::Text;
    // A file name is kept as written, not converted to CP437 as screen text is.
    command.text = tokens[1].text;
    if (command.text.empty()) throw ScriptError(line_number, "\"" + name + "\" needs a file name");
  } else if (name == "quit") {
    expect_arguments(tokens, 0, 0, line_number);
    command.kind = Kind::Quit;
  } else {
    throw ScriptError(line_number, "unknown command \"" + name + "\"");
  }
  return command;
}

}  // namespace

std::vector<ScriptCommand> parse_script(std::string_view source) {
  std::vector<ScriptCommand> commands;
  int line_number = 0;
  std::size_t start = 0;
  // A start equal to the size is still a line: the last one, empty if the source ends in a line
  // feed. Setting start to end + 1 after it goes past the size and ends the loop.
  while (start <= source.size()) {
    std::size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    const std::string_view line = source.substr(start, end - start);
    ++line_number;
    start = end + 1;
    std::size_t first = 0;
    while (first < line.size() && is_blank(line[first])) ++first;
    // A '#' marks a comment only as the first character that is not blank; later in a line it is
    // part of a word.
    if (first == line.size() || line[first] == '#') continue;
    commands.push_back(parse_command(tokenize(line, line_number), line_number));
  }
  return commands;
}

}  // namespace vpc

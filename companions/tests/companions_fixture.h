// A headless machine in a fresh temporary directory, with keys to type and the text screen to read.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/keyboard/keyboard.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/screen.h"
#include "platform/tests/screen_text.h"
#include "platform/tests/temp_dir_fixture.h"

namespace companions::testing {

inline const std::string kUp = std::string("\0H", 2);
inline const std::string kDown = std::string("\0P", 2);
inline const std::string kRight = std::string("\0M", 2);
inline const std::string kEsc = "\x1b";
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";

class Companions : public vpc::testing::InTemporaryDirectory {
 protected:
  static void type(std::initializer_list<std::string> keys) {
    for (const auto& key : keys) ASSERT_TRUE(vpc::Machine::current().keyboard().type(key));
  }
  static vpc::Screen& screen() { return vpc::Machine::current().screen(); }
  // `count` characters of one text row from `column` on.
  static std::string cells(int row, int column, int count) { return vpc::testing::screen_cells(row, column, count); }
  // Runs a routine that may end the program; true when it did.
  template <typename Body>
  static bool ends_program(Body&& body) {
    return vpc::testing::ends_program(std::forward<Body>(body));
  }
  static bool exists(const std::string& name) { return std::filesystem::exists(name); }
};

}  // namespace companions::testing

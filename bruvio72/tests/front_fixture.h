// A headless machine in a fresh temporary directory, with small stand-in pictures for the
// screens of the title, the menus and the high-score table.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bruvio72/module.h"
#include "platform/keyboard/keyboard.h"
#include "platform/machine/error.h"
#include "platform/machine/machine.h"
#include "platform/pc.h"
#include "platform/screen/screen.h"
#include "platform/tests/screen_text.h"
#include "platform/tests/temp_dir_fixture.h"

namespace bruvio72::testing {

class FrontScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = vpc::testing::make_temporary_directory("front");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
    M = Module72{};
    start_machine("2024-03-10 12:00:00");
  }
  void TearDown() override {
    machine_.reset();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
    M = Module72{};
  }

  // A fresh machine; with a script (its text), the run ends when the script is exhausted.
  void start_machine(const std::string& clock, const std::string& script = "") {
    machine_.reset();
    vpc::Settings settings;
    settings.headless = true;
    settings.clock_start = clock;
    if (!script.empty()) {
      put_file("front.script", script);
      settings.script_path = "front.script";
    }
    settings.audio = "none";
    machine_ = std::make_unique<vpc::Machine>(settings);
  }

  // A solid square picture of the given mode and colour.
  static void make_picture(const std::string& name, vpc::Mode mode, int colour, int size = 8) {
    vpc::screen(mode);
    for (int y = 0; y < size; ++y) vpc::line(0, y, size - 1, y, colour);
    std::vector<uint16_t> block(2 + static_cast<std::size_t>(size * size));
    vpc::get_block(0, 0, size - 1, size - 1, block);
    const std::size_t bytes = mode == vpc::Mode::Vga320 ? 4 + static_cast<std::size_t>(size * size)
                                                        : 4 + 4 * static_cast<std::size_t>(size * ((size + 7) / 8));
    vpc::bsave(name, block, bytes);
  }

  static constexpr int kPointerColour = 12;
  static constexpr int kThumbnailColour = 9;
  static constexpr int kEmptyColour = 4;

  // Every picture the title, the legend, the saved-games menu and the table paste.
  static void make_front_pictures() {
    make_picture("brpres33.grf", vpc::Mode::Vga320, 40);
    make_picture("brpres.grf", vpc::Mode::Vga320, 42);
    make_picture("brgra.grh", vpc::Mode::Ega640, 14);
    for (int n = 1; n <= 8; ++n) {
      const std::string digit = n == 1 ? "" : std::to_string(n);
      make_picture("schema" + digit + "c.grh", vpc::Mode::Ega640, 2);
      make_picture("sc" + std::to_string(n) + ".grh", vpc::Mode::Ega640, 11);
    }
    make_picture("vuoto.grh", vpc::Mode::Ega640, kEmptyColour);
    make_picture("frec2.grh", vpc::Mode::Ega640, kPointerColour);
    make_picture("spaz2.grh", vpc::Mode::Ega640, 0);
    make_picture("menupa.grh", vpc::Mode::Ega640, 7);
    vpc::screen(vpc::Mode::Text);
  }
  static void make_saved_slot(int n) {
    make_picture("parti" + std::to_string(n) + ".grh", vpc::Mode::Ega640, kThumbnailColour);
    put_file("salva" + std::to_string(n) + ".dt", "");
    vpc::screen(vpc::Mode::Text);
  }

  static void put_file(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string file_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool exists(const std::string& name) { return std::filesystem::exists(name); }

  static void type(std::initializer_list<std::string> keys) {
    for (const auto& key : keys) vpc::Machine::current().keyboard().type(key);
  }
  static vpc::Screen& screen() { return vpc::Machine::current().screen(); }
  // The text of one row of the screen's character grid, trailing blanks removed.
  static std::string row_text(int row) {
    std::string text;
    for (int c = 1; c <= screen().text_columns(); ++c) text += static_cast<char>(screen().char_at(row, c));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  // `count` characters of one row from `column` on.
  static std::string cells(int row, int column, int count) { return vpc::testing::screen_cells(row, column, count); }

  // Runs a procedure that may end the program; true when it did.
  template <typename Body>
  static bool ends_program(Body&& body) {
    return vpc::testing::ends_program(std::forward<Body>(body));
  }

  std::unique_ptr<vpc::Machine> machine_;
  std::filesystem::path directory_;
  std::filesystem::path previous_;
};

}  // namespace bruvio72::testing

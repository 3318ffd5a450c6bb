// Every picture that comes with the games has a description for the contact sheets' labels.
#include "assets/tool/picture_descriptions.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(PictureDescriptions, EveryShippedPictureHasOne) {
  for (const char* directory : {GAME_DIR_72, GAME_DIR_35, GAME_DIR_1})
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      const auto extension = entry.path().extension();
      if (extension != ".grh" && extension != ".grf") continue;
      EXPECT_NE(assets::picture_description(entry.path().stem().string()), "") << entry.path();
    }
  EXPECT_EQ(assets::picture_description("schema3c"), "legend of board 3");
  EXPECT_EQ(assets::picture_description("schema"), "map of board 1");
}

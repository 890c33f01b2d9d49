/*
 * Checks how JSON documents are layered into one flat set of settings. Each accepted document is
 * merged over the earlier ones, nested objects become dotted keys, and a rejected document leaves
 * the values as they were. The last test does the same with files on disk, where the first folder
 * given to Load supplies the base and the second the overrides.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

TEST(Settings, NestedObjectsFlattenWithDotsAndLaterDocumentsOverride) {
  engine::Settings s;
  ASSERT_TRUE(s.Overlay(R"({"archive_password":"abc","ads":{"fill":true,"unit":{"id":"x"}},"n":3.5})"));
  EXPECT_EQ(s.GetString("archive_password"), "abc");
  EXPECT_TRUE(s.GetBool("ads.fill"));
  EXPECT_EQ(s.GetString("ads.unit.id"), "x");
  EXPECT_DOUBLE_EQ(s.GetNumber("n"), 3.5);

  ASSERT_TRUE(s.Overlay(R"({"ads":{"fill":false},"n":null})"));
  EXPECT_FALSE(s.GetBool("ads.fill", true));
  EXPECT_EQ(s.GetString("ads.unit.id"), "x");  // untouched keys stay
  EXPECT_FALSE(s.Has("n"));                    // null removes a key
}

TEST(Settings, DamagedDocumentChangesNothing) {
  engine::Settings s;
  ASSERT_TRUE(s.Overlay(R"({"game_server":"http://127.0.0.1:1"})"));
  // The inputs fail in different ways: nothing at all, an array, an object cut off after the
  // colon, and a bare string. Valid JSON is not enough; the top level must be an object.
  for (const char* bad : {"", "[1,2]", "{\"game_server\":", "\"text\""}) {
    EXPECT_FALSE(s.Overlay(bad)) << bad;
    EXPECT_EQ(s.GetString("game_server"), "http://127.0.0.1:1") << bad;
  }
  EXPECT_EQ(s.GetNumber("game_server", 7), 7);  // not a number: the default
}

TEST(Settings, DataFolderFileOverridesShippedFile) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()));
  fs::create_directories(root / "res");
  fs::create_directories(root / "data");
  // Each stream is a temporary, so its file is flushed and closed at the semicolon, before Load
  // reads it.
  std::ofstream(root / "res" / "settings.json") << R"({"archive_password":"shipped","game_server":""})";
  std::ofstream(root / "data" / "settings.json") << R"({"game_server":"http://local"})";
  auto s = engine::Settings::Load(root / "res", root / "data");
  EXPECT_EQ(s.GetString("archive_password"), "shipped");
  EXPECT_EQ(s.GetString("game_server"), "http://local");
  fs::remove_all(root);
}

}  // namespace

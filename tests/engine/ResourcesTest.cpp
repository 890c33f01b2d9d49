// Reading the resources folder: names that would leave it are refused, a
// file is read whole whatever its size, and what stands where a file belongs
// (a folder, a FIFO) is named in the log and never read or waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

TEST(Resources, NamesThatLeaveTheFolderAreRefused) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {
      {"Data/levels_word", true}, {"a..b/c", true}, {"..a", true},
      {"a/.../b", true},          {"..", false},    {"../x", false},
      {"a/../b", false},          {"a/..", false},  {"a//../b", false},
      {"/etc/passwd", false},     {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Resources::IsSafeName(c.name), c.safe) << c.name;
  EXPECT_FALSE(Resources::IsSafeName(std::string_view("a\0b", 3)));
}

TEST(Resources, ReadsAFileWholeAndNamesWhatStandsWhereAFileBelongs) {
  testing::TempDataFolder dir;
  const std::string big(100000, 'x');
  std::ofstream(dir.Path() / "big.txt") << big;
  std::ofstream(dir.Path() / "empty.txt");
  std::filesystem::create_directory(dir.Path() / "folder.txt");
  ASSERT_EQ(::mkfifo((dir.Path() / "pipe.txt").c_str(), 0600), 0);
  Resources resources(dir.Path());

  EXPECT_EQ(resources.ReadText("big", ".txt"), big);
  auto bytes = resources.ReadBytes("big", ".txt");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), big.size());
  EXPECT_EQ(resources.ReadText("empty", ".txt"), std::string());

  std::vector<std::string> errors;
  Log::SetEchoToStderr(false);
  const int observer = Log::AddObserver([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  });
  EXPECT_EQ(resources.ReadText("missing", ".txt"), std::nullopt);
  EXPECT_EQ(resources.ReadText("folder", ".txt"), std::nullopt);
  EXPECT_EQ(resources.ReadText("pipe", ".txt"), std::nullopt);  // returns at once
  EXPECT_EQ(resources.ReadText("../outside", ".txt"), std::nullopt);
  Log::RemoveObserver(observer);
  Log::SetEchoToStderr(true);
  ASSERT_EQ(errors.size(), 3u) << "a missing file is no error";
  EXPECT_NE(errors[0].find("a folder stands at"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("a FIFO stands at"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("outside the resources folder"), std::string::npos) << errors[2];
}

}  // namespace
}  // namespace engine

// The log's two outputs: the terminal gets warnings and errors only, the
// data folder's log.txt every line, including those written before the
// game knew its data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TempDataFolder.h"
#include "engine/Log.h"

namespace engine {
namespace {

TEST(Log, TerminalGetsWarningsAndErrorsTheFileGetsEverything) {
  engine::testing::TempDataFolder folder;
  ::testing::internal::CaptureStderr();
  LogInfo("written before the file was set");
  Log::SetFile(folder.Path() / "log.txt");
  LogInfo("an info line");
  LogWarning("a warning line");
  LogError("an error line");
  std::string terminal = ::testing::internal::GetCapturedStderr();
  Log::SetFile("");
  EXPECT_EQ(terminal, "[warning] a warning line\n[error] an error line\n");
  std::ifstream in(folder.Path() / "log.txt");
  std::stringstream file;
  file << in.rdbuf();
  EXPECT_EQ(file.str(),
            "[info] written before the file was set\n[info] an info line\n"
            "[warning] a warning line\n[error] an error line\n");

  // A developer may ask for the info lines in the terminal as well.
  Log::SetStderrMinimumLevel(LogLevel::Info);
  ::testing::internal::CaptureStderr();
  LogInfo("shown now");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] shown now\n");
  Log::SetStderrMinimumLevel(LogLevel::Warning);
}

}  // namespace
}  // namespace engine

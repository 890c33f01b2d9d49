// The script driver: in-process on the headless host with the renderer's
// test scene (what a script does, sounds, dumps, screenshots), and as the
// game is run by tools, `letterfall --headless --script` in a fresh folder
// against the shipped assets (exit codes and messages).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/hosts/HeadlessHost.h"
#include "app/hosts/KeyboardSwipe.h"
#include "app/tools/ScriptDriver.h"
#include "app/tools/TestScene.h"
#include "engine/MemoryStore.h"
#include "presentation/BGMControl.h"
#include "presentation/SoundManager.h"

namespace letterfall::app {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string output;  // stdout and stderr together
};

class ScriptDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("letterfall-driver-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the game in `folder` with these arguments.
  Outcome Run(const std::string& arguments) {
    std::string command = "cd '" + folder.string() + "' && SDL_AUDIODRIVER=dummy '" +
                          std::string(LETTERFALL_BINARY) + "' --resources '" +
                          std::string(LETTERFALL_SOURCE_DIR) + "/assets' --data-dir data " +
                          arguments + " > out.txt 2>&1";
    int status = std::system(command.c_str());
    Outcome outcome;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.output = Read("out.txt");
    return outcome;
  }
  Outcome RunScript(const std::string& script) {
    std::ofstream(folder / "script.txt") << script;
    return Run("--headless --script script.txt");
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder;
};

// The driver in-process against the headless host showing the renderer's test scene.
TEST_F(ScriptDriverTest, TheTestSceneScriptPassesAndLeavesAFullSizeScreenshot) {
  HostConfig config;
  config.resourcesRoot = std::string(LETTERFALL_SOURCE_DIR) + "/assets";
  config.dataDir = folder / "data";
  engine::MemoryStore store;
  HeadlessHost host(config);
  std::string error;
  ASSERT_TRUE(host.Start(&error)) << error;
  host.GetWorld().Root().CreateChild<SoundManager>(store, host.Audio());
  host.GetWorld().Root().CreateChild<BGMControl>(store, host.Audio());
  auto* scene = host.GetWorld().Root().CreateChild<TestScene>();
  ScriptDriver driver(host, scene);
  host.Frame(engine::World::kFrameTime);
  std::ifstream script(std::string(LETTERFALL_SOURCE_DIR) + "/tests/e2e/test_scene.txt");
  ASSERT_TRUE(script);
  // The script names its output files relative to the working folder.
  fs::path before = fs::current_path();
  fs::current_path(folder);
  int code = driver.Run(script);
  fs::current_path(before);
  ASSERT_EQ(code, 0) << driver.Error();
  SDL_Surface* image = IMG_Load((folder / "scene.png").string().c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 1080);
  EXPECT_EQ(image->h, 1920);
  SDL_FreeSurface(image);
  std::string dump = Read("after_swipe.json");
  for (const char* expected : {"\"scene\": \"TestScene\"", "\"letter4\"", "\"word_right\"",
                               "\"buttons\"", "\"log\"", "test scene: swiped WORD"})
    EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
  EXPECT_EQ(scene->LastWord(), "WORD");
}

TEST_F(ScriptDriverTest, FailuresNameTheLineAndExitOne) {
  const std::pair<std::string, std::string> cases[] = {
      {"frames 1\nexpect scene == NoSuchScene\n",
       "line 2: expect scene == NoSuchScene: expected scene == NoSuchScene, but it is "},
      {"# comment\n\njump 3\n", "line 3: jump 3: unknown command"},
      {"tap NoSuchButton\n",
       "line 1: tap NoSuchButton: no visible touchable node named \"NoSuchButton\" (on screen: "},
      {"expect coins >= lots\n", "cannot be compared"},
      {"expect nothing.here == 1\n", "no field \"nothing.here\""},
      {"wait\n", "line 1: wait: expects 1 argument"},
      // Files it cannot write, and what it must not replace or make.
      {"dump missing/d.json\n", "line 1: dump missing/d.json: cannot write no folder missing"},
      {"screenshot missing/s.png\n", "cannot write the screenshot: no folder missing"},
      {"dump fifo\n", "cannot write fifo is not a regular file"},
      {std::string("frames 1\nfra\0mes 2\n", 20), "line 2: holds a NUL byte"},
  };
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  for (const auto& [script, message] : cases) {
    Outcome outcome = RunScript(script);
    EXPECT_EQ(outcome.code, 1) << script;
    EXPECT_NE(outcome.output.find(message), std::string::npos) << outcome.output;
  }
  EXPECT_FALSE(fs::exists(folder / "missing"));
  EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
}

TEST_F(ScriptDriverTest, HelpAndUsage) {
  Outcome help = Run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.output.find("--device-language NAME"), std::string::npos);
  EXPECT_NE(help.output.find("expect PATH OP VALUE"), std::string::npos);
  Outcome bad = Run("--bogus");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.output.find("unknown option \"--bogus\""), std::string::npos);
  EXPECT_NE(bad.output.find("usage: letterfall"), std::string::npos);
  // Folders given by hand that cannot serve: exit 2 at once, saying which.
  const std::pair<const char*, const char*> folders[] = {
      {"--data-dir ''", "--data-dir needs a folder"},
      {"--data-dir script.txt", "data folder script.txt cannot be made"},
      {"--resources /nonexistent", "--resources \"/nonexistent\" is not a resources folder"},
  };
  std::ofstream(folder / "script.txt") << "quit\n";
  for (const auto& [arguments, message] : folders) {
    Outcome outcome = Run(std::string(arguments) + " --headless --script script.txt");
    EXPECT_EQ(outcome.code, 2) << arguments;
    EXPECT_NE(outcome.output.find(message), std::string::npos) << outcome.output;
  }
  Outcome missing = Run("--headless --script nowhere.txt");
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos);
}

// Started with no desktop (over SSH): it says so and ends at once, rather
// than running unseen on the console's graphics device.
TEST_F(ScriptDriverTest, WithoutADisplayTheGameSaysSoAndExitsOne) {
  std::string command = "cd '" + folder.string() +
                        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 '" +
                        std::string(LETTERFALL_BINARY) + "' --resources '" +
                        std::string(LETTERFALL_SOURCE_DIR) +
                        "/assets' --data-dir data > out.txt 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "124 is the timeout: it ran on unseen";
  EXPECT_NE(Read("out.txt").find("no display: neither DISPLAY nor WAYLAND_DISPLAY"),
            std::string::npos)
      << Read("out.txt");
}

// Typing letters and Enter swipes the tray keys showing them.
TEST_F(ScriptDriverTest, TypedLettersSwipeTheTray) {
  HostConfig config;
  config.resourcesRoot = std::string(LETTERFALL_SOURCE_DIR) + "/assets";
  config.dataDir = folder / "data";
  engine::MemoryStore store;
  HeadlessHost host(config);
  std::string error;
  ASSERT_TRUE(host.Start(&error)) << error;
  host.GetWorld().Root().CreateChild<SoundManager>(store, host.Audio());
  auto* scene = host.GetWorld().Root().CreateChild<TestScene>();
  KeyboardSwipe keyboard(host.Input(), *scene);
  host.Frame(engine::World::kFrameTime);
  for (char32_t c : std::u32string(U"SWORD")) {
    host.Input().LetterKey(c);
    host.Frame(engine::World::kFrameTime);
  }
  EXPECT_TRUE(keyboard.Active());
  host.Input().EnterKey();
  for (int i = 0; i < 3; ++i) host.Frame(engine::World::kFrameTime);
  EXPECT_FALSE(keyboard.Active());
  EXPECT_EQ(scene->LastWord(), "SWORD");
  // A letter the tray does not show is ignored; a repeated one finds no second key.
  host.Input().LetterKey(U'Q');
  host.Input().LetterKey(U'W');
  host.Input().LetterKey(U'W');
  host.Input().LetterKey(U'O');
  host.Input().EnterKey();
  for (int i = 0; i < 4; ++i) host.Frame(engine::World::kFrameTime);
  EXPECT_EQ(scene->LastWord(), "WO");
}

// The desktop host in a real window on a virtual X display, when the
// machine has one to offer (xvfb-run); the driver's frames are presented and
// a screenshot reads the window's pixels. (The X and D-Bus client
// libraries keep a few allocations to the end; leak checks of our own code
// are the headless runs'.)
TEST_F(ScriptDriverTest, TheWindowedHostRunsAScriptUnderAVirtualDisplay) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  std::ofstream(folder / "window.txt")
      << "frames 5\nscreenshot window.png\nexpect scene != Undefined\n";
  std::string command =
      "cd '" + folder.string() +
      "' && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 "
      "800x1000x24' '" +
      std::string(LETTERFALL_BINARY) + "' --resources '" + std::string(LETTERFALL_SOURCE_DIR) +
      "/assets' --data-dir data --window 360x640 --script window.txt > out.txt 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read("out.txt");
  SDL_Surface* image = IMG_Load((folder / "window.png").string().c_str());
  ASSERT_NE(image, nullptr) << Read("out.txt");
  EXPECT_EQ(image->w, 360);
  EXPECT_EQ(image->h, 640);
  SDL_FreeSurface(image);
}

// The window draws a frame only when it differs from the one on screen:
// after the loading screen, the untouched home screen costs no drawing.
TEST_F(ScriptDriverTest, TheWindowDrawsNoFrameWhileTheHomeScreenStandsStill) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  // A first start greets the new day with the daily gift; closed, home stands still.
  std::ofstream(folder / "idle.txt")
      << "wait 4\nexpect scene == Home\nexpect popups.0 == DailyRewardPopup\ntap CloseButton\n"
         "wait 2\nwait 6\n";
  std::string command =
      "cd '" + folder.string() +
      "' && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 "
      "800x1000x24' '" +
      std::string(LETTERFALL_BINARY) + "' --resources '" + std::string(LETTERFALL_SOURCE_DIR) +
      "/assets' --data-dir data --window 360x640 --script idle.txt > out.txt 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read("out.txt");
  std::string log = Read("data/log.txt");
  size_t at = log.find("render: drew ");
  ASSERT_NE(at, std::string::npos) << log;
  long long drawn = 0, run = 0;
  ASSERT_EQ(std::sscanf(log.c_str() + at, "render: drew %lld of %lld", &drawn, &run), 2);
  EXPECT_GE(run, 700);
  EXPECT_GT(drawn, 0);
  // Six still seconds are 360 frames that need not be drawn.
  EXPECT_LT(drawn, run - 300) << log.substr(at, 60);
}

}  // namespace
}  // namespace letterfall::app

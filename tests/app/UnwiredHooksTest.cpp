// The real start-up, from the loading screen to home, against the shipped
// assets: every hook it leaves empty is on the table of unwired hooks, every
// row of the table is an empty hook it builds, and a fresh run logs no
// warning. The table's reader is checked on a small fixture of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RealGame.h"
#include "app/wiring/GameBootstrap.h"
#include "app/wiring/GameStartup.h"
#include "app/wiring/UnwiredHooks.h"
#include "engine/HookAudit.h"
#include "engine/Log.h"
#include "presentation/BGMControl.h"
#include "presentation/SoundManager.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall::app {
namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += "\n  " + name;
  return text;
}

TEST(UnwiredHooksTest, TheRealStartUpLeavesEmptyOnlyTheHooksOnTheTable) {
  std::vector<std::string> warnings;
  int observer =
      engine::Log::AddObserver([&warnings](engine::LogLevel level, const std::string& line) {
        if (level >= engine::LogLevel::Warning) warnings.push_back(line);
      });
  {
    RealGame real("hooks");
    std::string error;
    ASSERT_TRUE(real.host.Start(&error)) << error;
    engine::Node& root = real.host.GetWorld().Root();
    root.CreateChild<SoundManager>(real.store, real.host.Audio());
    root.CreateChild<BGMControl>(real.store, real.host.Audio());
    real.StartGame();
    real.RunToHome();
    GameStartup& game = *real.game;
    ASSERT_NE(game.Game(), nullptr) << "the main screens were never built";
    ASSERT_FALSE(game.Failed()) << game.Error();
    ASSERT_EQ(ApplicationSceneManager::Instance->PresentingSceneType(), SceneType::Home);
    const HookReport& report = game.Game()->Hooks();
    EXPECT_TRUE(report.unlisted.empty())
        << "empty hooks missing from the table (src/app/wiring/UnwiredHooks.cpp):"
        << Joined(report.unlisted);
    EXPECT_TRUE(report.wired.empty())
        << "rows of hooks that are wired now; take them off the table:" << Joined(report.wired);
    EXPECT_TRUE(report.unseen.empty())
        << "rows naming hooks the start-up does not build:" << Joined(report.unseen);
    real.host.GetWorld().Quit();
  }
  engine::Log::RemoveObserver(observer);
  EXPECT_TRUE(warnings.empty()) << "a fresh start logged:" << Joined(warnings);
}

// The reader of a seam's sources: names, nested structs, pointers.
struct Inner {
  std::function<void()> filled = [] {};
  std::function<void()> left;
};
struct FixtureSources {
  int count = 3;
  std::string text = "not a hook";
  const int* pointer = nullptr;
  std::function<int()> hook;
  Inner inner;
};

TEST(UnwiredHooksTest, TheAuditNamesEveryEmptyHookOfASourcesStruct) {
  engine::HookAudit::Recorder recorder;
  FixtureSources sources;
  engine::HookAudit::Check(sources);
  sources.hook = [] { return 1; };
  int value = 0;
  sources.pointer = &value;
  engine::HookAudit::Check(sources);  // the same struct built again, filled
  std::vector<std::string> names;
  for (const auto& hook : recorder.Hooks())
    names.push_back(hook.name + (hook.empty ? "=empty" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{
                       "FixtureSources.pointer=empty", "FixtureSources.hook=empty",
                       "FixtureSources.inner.filled", "FixtureSources.inner.left=empty"}));
}

}  // namespace
}  // namespace letterfall::app

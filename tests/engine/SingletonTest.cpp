#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/MonoSingleton.h"
#include "engine/SingleInstance.h"
#include "engine/SingletonMono.h"
#include "engine/World.h"

namespace letterfall {

class GameData : public engine::SingleInstance<GameData> {};

class ADClient : public engine::SingletonMono<ADClient> {
 public:
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

class GameNotification : public engine::MonoSingleton<GameNotification> {};

}  // namespace letterfall

namespace engine {
namespace {

using letterfall::ADClient;
using letterfall::GameData;
using letterfall::GameNotification;

// Collects log lines for the duration of a test.
class LogWatch {
 public:
  LogWatch() {
    Log::SetEchoToStderr(false);
    id_ = Log::AddObserver([this](LogLevel level, const std::string& line) {
      lines.push_back({level, line});
    });
  }
  ~LogWatch() {
    Log::RemoveObserver(id_);
    Log::SetEchoToStderr(true);
  }
  bool Has(LogLevel level, const std::string& text) const {
    for (const auto& [l, line] : lines) {
      if (l == level && line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  int id_ = 0;
};

TEST(SingleInstanceTest, CreationSetsInstanceLaterOneOverwritesDeletionClears) {
  World world;
  EXPECT_EQ(GameData::Instance, nullptr);
  auto* first = world.Root().CreateChild<GameData>();
  EXPECT_EQ(GameData::Instance, first);
  auto* second = world.Root().CreateChild<GameData>();
  EXPECT_EQ(GameData::Instance, second);
  second->Destroy();
  world.Step(World::kFrameTime);
  EXPECT_EQ(GameData::Instance, nullptr);
}

TEST(SingleInstanceTest, AScratchWorldLeavesTheCurrentWorldsInstancesAlone) {
  World world;
  auto* data = world.Root().CreateChild<GameData>();
  { World scratch; }
  EXPECT_EQ(GameData::Instance, data);
}

TEST(SingletonMonoTest, CreatesOnDemandFindsExistingAndLogsOnDestroy) {
  LogWatch watch;
  {
    World world;
    ADClient* client = ADClient::Instance();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Name(), "(singleton) ADClient");
    EXPECT_TRUE(client->persistent);
    EXPECT_EQ(client->inits, 1);
    EXPECT_EQ(ADClient::Instance(), client);

    // A duplicate created later removes itself and leaves the real one reachable.
    auto* duplicate = world.Root().CreateChild<ADClient>();
    EXPECT_EQ(duplicate->inits, 0);
    world.Step(World::kFrameTime);
    EXPECT_EQ(world.Root().ChildCount(), 1u);
    EXPECT_EQ(ADClient::Instance(), client);

    client->Destroy();
    world.Step(World::kFrameTime);
    EXPECT_TRUE(watch.Has(LogLevel::Info, "ADClientonDestory"));
    EXPECT_EQ(ADClient::Instance(), nullptr);
    EXPECT_TRUE(watch.Has(LogLevel::Warning,
                          "[Singleton] Instance 'ADClient' already destroyed on application quit. "
                          "Won't create again - returning null."));
  }
  // A new world starts clean.
  World world;
  EXPECT_NE(ADClient::Instance(), nullptr);
}

TEST(SingletonMonoTest, MoreThanOneFoundIsAnError) {
  LogWatch watch;
  World world;
  Node* screenA = world.Root().CreateChild<Node>("A");
  Node* screenB = world.Root().CreateChild<Node>("B");
  // Components placed in two screens before anyone asked for the instance.
  auto* a = screenA->CreateChild<ADClient>();
  screenB->CreateChild<ADClient>();
  EXPECT_EQ(ADClient::Instance(), a);
  EXPECT_TRUE(watch.Has(LogLevel::Error,
                        "[Singleton] Something went really wrong  - there should never be more "
                        "than 1 singleton! Reopening the scene might fix it."));
}

TEST(MonoSingletonTest, QuitFlagAndDebugOnlyWarnings) {
  LogWatch watch;
  World world;
  GameNotification::debugLogs = true;
  world.Root().CreateChild<GameNotification>();
  world.Root().CreateChild<GameNotification>();
  GameNotification* found = GameNotification::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(watch.Has(LogLevel::Warning,
                        "[Singleton] GameNotification should never be more than 1 in scene!"));
  world.Quit();
  EXPECT_EQ(GameNotification::Instance(), nullptr);
  EXPECT_TRUE(watch.Has(LogLevel::Warning,
                        "[Singleton] GameNotification already destroyed on application quit. "
                        "Won't create again - returning null."));

  GameNotification::debugLogs = false;
  watch.lines.clear();
  EXPECT_EQ(GameNotification::Instance(), nullptr);
  EXPECT_TRUE(watch.lines.empty());
}

TEST(MonoSingletonTest, CreatedNodeIsGlobalOnlyWhileTheFlagIsSet) {
  World world;
  GameNotification::isGlobal = false;
  GameNotification* created = GameNotification::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Name(), "(singleton) GameNotification");
  EXPECT_FALSE(created->persistent);
  GameNotification::isGlobal = true;
}

}  // namespace
}  // namespace engine

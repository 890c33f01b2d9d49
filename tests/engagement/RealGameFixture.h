/*
 * Starts the whole game on a headless host and steps it until home is presented, so that a test
 * can act as a player would. SetUp builds the host first, then the sound nodes, then the game that
 * uses them; Frames moves the world on by fixed steps, and Seconds and the waiting loop go through
 * it. Values a test wants the game to find at its start must be in the store or data folder before
 * SetUp runs.
 */
#pragma once
// The real game, headless, from its loading screen to home, on a fresh data
// folder with a memory store; stepped frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/TempDataFolder.h"
#include "app/hosts/HeadlessHost.h"
#include "app/wiring/GameStartup.h"
#include "engine/MemoryStore.h"
#include "presentation/BGMControl.h"
#include "presentation/SoundManager.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall::testing {

class RealGameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    app::HostConfig config;
    config.resourcesRoot = std::string(LETTERFALL_SOURCE_DIR) + "/assets";
    config.dataDir = data.Path();
    config.deviceLanguage = "English";
    host = std::make_unique<app::HeadlessHost>(config);
    std::string error;
    ASSERT_TRUE(host->Start(&error)) << error;
    engine::Node& root = host->GetWorld().Root();
    auto* sounds = root.CreateChild<SoundManager>(store, host->Audio());
    root.CreateChild<BGMControl>(store, host->Audio());
    game = std::make_unique<app::GameStartup>(*host, store, *sounds,
                                              app::GameStartup::Options{"English", ""});
    // Gives up after 1200 frames, 20 seconds of game time, so a start that hangs fails the
    // assertion below instead of looping forever.
    for (int frame = 0; frame < 60 * 20 && Scene() != SceneType::Home; ++frame) Frames(1);
    ASSERT_EQ(Scene(), SceneType::Home);
    Frames(40);  // past the rest after a switch
  }

  void TearDown() override {
    // The host is null when a test fails before it was made. The game holds a reference to the
    // host, so it goes first.
    if (host) host->GetWorld().Quit();
    game.reset();
    host.reset();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) host->Frame(engine::World::kFrameTime);
  }
  // Adding 0.5 rounds to the nearest frame: 0.7 seconds gives 42 even if the product falls just
  // short of it.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  SceneType Scene() const {
    ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
    // Undefined until the scene manager exists, so the scene can be polled from the first frame.
    return scenes ? scenes->PresentingSceneType() : SceneType::Undefined;
  }

  engine::testing::TempDataFolder data;
  engine::MemoryStore store;
  std::unique_ptr<app::HeadlessHost> host;
  std::unique_ptr<app::GameStartup> game;
};

}  // namespace letterfall::testing

// The real game on its play screen, with the animated scenery of the first
// series: every node of the scenery (sky, hills, clouds, birds) is drawn
// before the board, the tray and the coin counter, so nothing of it ever
// passes in front of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/GameStartup.h"
#include "app/HeadlessHost.h"
#include "engine/DrawOrder.h"
#include "engine/MemoryStore.h"
#include "play/LetterGridLayout.h"
#include "play/LetterTray.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall::app {
namespace {

namespace fs = std::filesystem;

bool Under(const engine::Node* node, const engine::Node* ancestor) {
  for (; node; node = node->Parent())
    if (node == ancestor) return true;
  return false;
}

TEST(SceneryLayeringTest, BoardTrayAndCountersDrawAboveTheScenery) {
  fs::path data = fs::temp_directory_path() / ("letterfall-layers-" + std::to_string(::getpid()));
  fs::remove_all(data);
  {
    HostConfig config;
    config.resourcesRoot = std::string(LETTERFALL_SOURCE_DIR) + "/assets";
    config.dataDir = data;
    config.deviceLanguage = "English";
    engine::MemoryStore store;
    HeadlessHost host(config);
    std::string error;
    ASSERT_TRUE(host.Start(&error)) << error;
    GameStartup game(host, store, {"English", ""});
    auto frames = [&host](int count) {
      for (int i = 0; i < count; ++i) host.Frame(engine::World::kFrameTime);
    };
    for (int frame = 0; frame < 60 * 20; ++frame) {
      frames(1);
      ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
      if (scenes && scenes->PresentingSceneType() == SceneType::Home) break;
    }
    frames(60);
    ASSERT_TRUE(ApplicationSceneManager::Instance->SwitchToPlayGameScene());
    frames(120);
    ASSERT_EQ(ApplicationSceneManager::Instance->PresentingSceneType(), SceneType::GamePlay);

    engine::Node& root = host.GetWorld().Root();
    const engine::Node* scenery = root.FindDescendant("BackgroundCanvas");
    const engine::Node* counter = root.FindDescendant("CoinTarget");
    ASSERT_TRUE(scenery && counter && LetterGridLayout::Instance && LetterTray::Instance);
    ASSERT_NE(scenery->FindDescendant("DynamicBG_RISE"), nullptr) << "no animated scenery shown";
    const engine::Node* front[] = {LetterGridLayout::Instance, LetterTray::Instance, counter};
    auto order = engine::DrawOrder::Collect(root);
    int lastScenery = -1, firstFront = static_cast<int>(order.size());
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
      const engine::Node* node = order[i].node;
      if (Under(node, scenery)) lastScenery = i;
      if (std::any_of(std::begin(front), std::end(front),
                      [node](const engine::Node* f) { return Under(node, f); }))
        firstFront = std::min(firstFront, i);
    }
    ASSERT_GE(lastScenery, 0);
    EXPECT_LT(lastScenery, firstFront) << "the scenery's "
                                       << order[lastScenery].node->Name()
                                       << " is drawn after the play screen's "
                                       << order[firstFront].node->Name();
    host.GetWorld().Quit();
  }
  fs::remove_all(data);
}

}  // namespace
}  // namespace letterfall::app

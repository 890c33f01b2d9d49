#pragma once
// The scene manager and the top-level view controller of a test world, with
// fixed play modes and a view context that records the sounds and follows
// the view names the scene manager announces (as GameData does in the game).
#include <string>
#include <vector>

#include "engine/Node.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/PlayModes.h"
#include "screens/UIViewController.h"

namespace letterfall::testing {

struct RecordingViewContext final : ViewControllerContext {
  bool bonusAllowed = false;
  std::string viewName;
  std::vector<std::string> sounds;
  void PlaySound(const std::string& name) override { sounds.push_back(name); }
  bool BonusWordButtonAllowed() const override { return bonusAllowed; }
  std::string CurrentViewName() const override { return viewName; }
};

struct TopLevelScreens {
  FixedPlayModes modes;
  RecordingViewContext context;
  ApplicationSceneManager* scenes = nullptr;
  UIViewController* views = nullptr;
  engine::ScopedConnections connections;

  explicit TopLevelScreens(engine::Node& root) {
    scenes = root.CreateChild<ApplicationSceneManager>(modes);
    connections += scenes->ViewNameChange().Connect(
        [this](const std::string& name) { context.viewName = name; });
    views = root.CreateChild<UIViewController>(*scenes, modes, context);
  }
};

}  // namespace letterfall::testing

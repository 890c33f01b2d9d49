/*
 * Joins the real scene, view and application controllers to recording parts at their edges. Each
 * screen's state machine is given a RecordingController, and all of these write to one shared
 * list, so the order of calls across screens can be compared in a single check. The play screen's
 * machine also gets the button counters and the daily-mode switch by reference, which lets a test
 * change or read them at any moment. Tests ask for a switch or press a key, step the world, and
 * then look at the results.
 */
#pragma once
// A world with the scene manager, the top-level view controller and the
// application controller, screens whose controllers record their calls,
// and simple popups; stepped frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "TopLevelScreens.h"
#include "engine/InputDispatcher.h"
#include "engine/World.h"
#include "screens/ApplicationController.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/GUIShadowViewController.h"
#include "screens/HomeStateMachine.h"
#include "screens/IViewControllerDelegate.h"
#include "screens/PlayStateMachine.h"
#include "screens/UIViewController.h"

namespace letterfall::testing {

class RecordingController : public IViewControllerDelegate {
 public:
  // Keeps the node and the list as plain pointers without owning them, so both must outlive the
  // controller. The name becomes the prefix that tells the screens apart in the shared list, as in
  // "home.appear".
  RecordingController(engine::Node* node, std::string name, std::vector<std::string>* calls)
      : node_(node), name_(std::move(name)), calls_(calls) {}
  void ViewWillAppear() override { calls_->push_back(name_ + ".appear"); }
  void ViewWillDisappear() override { calls_->push_back(name_ + ".disappear"); }
  engine::Node* ControllerNode() override { return node_; }

 private:
  engine::Node* node_;
  std::string name_;
  std::vector<std::string>* calls_;
};

// The play screen's buttons, counted.
struct CountingPlayActions : PlayScreenActions {
  void RevealHintLetter() override { ++hints; }
  void Shuffle() override { ++shuffles; }
  void OpenDictionary() override { ++dictionaries; }
  void OpenBonusWords() override { ++bonusWords; }
  int hints = 0, shuffles = 0, dictionaries = 0, bonusWords = 0;
};

// The daily mode as the back button sees it, switched by the test.
struct SwitchedDailyMode final : DailyPlayMode {
  bool InDailyMode() const override { return daily; }
  // Clears the same flag that InDailyMode reads, so a later back press meets the normal mode.
  void EndDailyMode() override { daily = false; }
  bool daily = false;
};

class ScreenFlowFixture {
 public:
  // Only input is named here. The other members use their default initializers in declaration
  // order, so scenes and views are already set when the body needs them.
  ScreenFlowFixture() : input(world) {
    app = world.Root().CreateChild<ApplicationController>(*scenes, *views);
    AddScene(SceneType::Home, "home");
    AddScene(SceneType::GamePlay, "play");
    AddScene(SceneType::GameComplete, "complete");
    world.StepFrames(1);
  }

  void AddScene(SceneType type, const std::string& name) {
    engine::Node* root = world.Root().CreateChild<engine::Node>(name);
    // The factory below can run long after this function has returned, so it copies plain pointers
    // into the fixture and a copy of the name; references to these locals would dangle.
    std::vector<std::string>* log = &calls;
    CountingPlayActions* actions = &playActions;
    bool* backFromDaily = &markedBackFromDaily;
    DailyPlayMode* daily = &dailyMode;
    ApplicationSceneManager* manager = scenes;
    UIViewController* front = views;
    scenes->RegisterScene(type, root, [=]() -> std::unique_ptr<UISceneStateMachine> {
      auto controller = std::make_unique<RecordingController>(root, name, log);
      if (type == SceneType::Home)
        return std::make_unique<HomeStateMachine>(*manager, *front, std::move(controller));
      if (type == SceneType::GamePlay) {
        return std::make_unique<PlayStateMachine>(type, std::move(controller), *manager, *actions,
                                                  *daily, *backFromDaily);
      }
      return std::make_unique<UISceneStateMachine>(type, std::move(controller));
    });
  }

  // The popup starts inactive. A test puts it on the popup stack by activating it.
  GUIShadowViewController* AddPopup(const std::string& name) {
    auto* popup = world.Root().CreateChild<GUIShadowViewController>(name, name);
    popup->SetActive(false);
    return popup;
  }

  // The frame lets the key press be handled, and it also moves time on: after 0.6 s of stepping,
  // the press lands at about 0.62 s.
  void PressBack() {
    input.BackKey();
    world.StepFrames(1);
  }

  // Declared first, so destroyed last: input and top are both built on it.
  engine::World world;
  engine::InputDispatcher input;
  TopLevelScreens top{world.Root()};
  ApplicationSceneManager* scenes = top.scenes;
  UIViewController* views = top.views;
  ApplicationController* app = nullptr;
  std::vector<std::string> calls;
  CountingPlayActions playActions;
  bool markedBackFromDaily = false;
  SwitchedDailyMode dailyMode;
};

}  // namespace letterfall::testing

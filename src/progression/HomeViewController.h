#pragma once
// The home screen: the game's title over a waterfall backdrop (one variant
// for tall screens, one for wide ones), the play and daily buttons of
// HomeViewManager, and the launch popups scheduled 0.5 s after it first
// starts unless the update reminder shows. Registered as Instance; owned by
// the screens layer.
#include <array>
#include <vector>

#include "engine/SingleInstance.h"
#include "progression/HomeViewManager.h"
#include "progression/ProgressionScreen.h"
#include "progression/UpdateDialogController.h"

namespace letterfall {

class HomeViewController : public engine::SingleInstance<HomeViewController, ProgressionScreen> {
 public:
  static constexpr double kLaunchPopupDelay = 0.5;

  struct Needs {
    HomeViewManager::Needs manager;
    ScreensHost& host;  // the screen's shape picks the backdrop
    engine::KeyValueStore& store;
    // The update reminder, when this run has one; while it shows, the
    // launch popups wait.
    UpdateDialogController* update = nullptr;
  };

  explicit HomeViewController(const Needs& needs);

  void ViewWillAppear() override;
  void ViewWillDisappear() override;
  void OnLanguageChanged();
  // The mode button: the clue mode steps on (1, 2, 0, ...).
  int ChangeMode();
  UIViewButton* modeButton() const { return modeBtn_; }

  HomeViewManager* manager() const { return manager_; }
  std::array<engine::Node*, 2> waterFall{};
  int waterFallIndex = 0;
  engine::Node* MaskObj = nullptr;
  engine::Node* BgImageObj = nullptr;
  std::vector<engine::Node*> waitForPresentObjects;
  bool launchPopupsScheduled() const { return launchScheduled_; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void BuildArt();
  void BuildModeButton();
  void UpdateModeButton();
  Needs needs_;
  const ScreensContext& context_;
  HomeViewManager* manager_ = nullptr;
  UIViewButton* modeBtn_ = nullptr;
  engine::Connection modeLanguage_;
  bool launchScheduled_ = false;
};

}  // namespace letterfall

#pragma once
// The home screen: the game's title over a waterfall backdrop (one variant
// for tall screens, one for wide ones), the play and daily buttons of
// HomeViewManager, and the launch popups scheduled 0.5 s after it first
// starts unless the update reminder shows. Registered as Instance; owned by
// the screens layer.
#include <array>
#include <functional>
#include <vector>

#include "engine/SingleInstance.h"
#include "progression/HomeViewManager.h"
#include "progression/ProgressionScreen.h"

namespace letterfall {

class HomeViewController : public engine::SingleInstance<HomeViewController, ProgressionScreen> {
 public:
  static constexpr double kLaunchPopupDelay = 0.5;

  struct Sources {
    HomeViewManager::Sources manager;
    std::function<float()> screenAspect;             // width / height
    std::function<bool()> isShowUpdateDialog;        // UpdateDialogController.IsShowUpdateDialog
    std::function<void()> tryShowPopupViewOnLaunch;  // UIViewController's launch choice
    std::function<void()> hideBackground;
    std::function<void()> reportFirstHome;  // the first-run funnel's home step
    engine::KeyValueStore* store = nullptr;
    std::function<bool()> isInstallPlay;
    // The clue switch's mode button (ClueGameModeStrategy.ChangeGameMode);
    // empty: no mode button.
    std::function<int()> changeMode;
  };

  explicit HomeViewController(Sources sources);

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
  Sources sources_;
  HomeViewManager* manager_ = nullptr;
  UIViewButton* modeBtn_ = nullptr;
  engine::Connection modeLanguage_;
  bool launchScheduled_ = false;
};

}  // namespace letterfall

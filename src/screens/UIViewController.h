#pragma once
// UIViewController: the single top-level controller in front of every
// screen. It owns the popup stack (which popup is in front, which are hidden
// behind it, what the back key closes), the row of screen buttons that
// slide in and out when the screen changes, the global button lock, and the
// openers of the app-wide popups. Screen-button taps go to the state machine
// of the presented screen. Registered as Instance when created; popups are
// owned by the popup layer, the stack only refers to them.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "screens/IPopupView.h"
#include "screens/LaunchPopupChooser.h"
#include "screens/PlayModes.h"
#include "screens/SceneType.h"
#include "screens/UIViewAnimatableButton.h"

namespace letterfall {

class ApplicationSceneManager;
class BottomArea;

// What the top-level view controller asks of the game around it.
class ViewControllerContext {
 public:
  virtual ~ViewControllerContext() = default;
  virtual void PlaySound(const std::string& name) = 0;  // "shuffle"
  // The bonus-word button belongs on the play screen (the level played is
  // the newest one and not every level is complete).
  virtual bool BonusWordButtonAllowed() const = 0;
  virtual std::string CurrentViewName() const = 0;  // GameData.CurrentView
};

class UIViewController : public engine::SingleInstance<UIViewController>,
                         public LaunchPopups,
                         public PopupStack {
 public:
  static constexpr int kButtonCount = 9;
  static constexpr int kShuffleButton = 4;
  static constexpr int kHintButton = 5;
  static constexpr int kBonusWordButton = 6;
  static constexpr double kGameCompleteButtonLock = 1.25;

  // Screen-button taps go to `scenes`' presented machine; all three outlive
  // the controller.
  UIViewController(ApplicationSceneManager& scenes, const PlayModes& modes,
                   ViewControllerContext& context);

  // Before the store popup opens: whether it shows the normal store (the
  // store button) or the "more coins" line (a hint the balance cannot pay).
  engine::Sink<void(bool normalView)> StoreOpening() { return storeOpening_.AsSink(); }

  bool displayedOnsaleThisLaunch = false;
  std::array<UIViewAnimatableButton*, kButtonCount> ButtonAnimationController{};
  std::array<std::vector<int>, kSceneTypeCount> ButtonIndexArrayForScene;
  bool isFirstInHomeView = true;
  bool buttonCanResponse = true;

  engine::Signal<void()> onPopupViewClear;
  engine::Signal<void()> onPopupViewOnScreen;

  // The app-wide popups (any may be absent until its screen exists).
  engine::Node* simpleDictionary = nullptr;
  std::array<engine::Node*, 2> settingPage{};
  engine::Node* IAPPage = nullptr;
  engine::Node* MainDictionaryPage = nullptr;
  engine::Node* BonusWordDictionaryPage = nullptr;
  engine::Node* ClueWordDictionaryPage = nullptr;
  engine::Node* rateView = nullptr;
  engine::Node* LanguageDialogObj = nullptr;
  engine::Node* dailyRewardPanel = nullptr;
  engine::Node* onSaleViewObject = nullptr;
  engine::Node* quitQuestion = nullptr;  // asked by back on home; absent: back quits
  // The tray-and-buttons area moved around the banner and lifted on the
  // completion screen (set by the start-up; may be absent).
  BottomArea* bottomArea = nullptr;

  // ---- Popup stack ----
  void PushViewToPresentingStack(IPopupView* view) override;
  void PopPresentingViewMatchNode(IPopupView* view) override;
  void PopViewFromPresentingStack();
  bool TryHidePresentingView();
  IPopupView* FrontPopup() const override {
    return currentPresentingViewStack_.empty() ? nullptr : currentPresentingViewStack_.back();
  }
  size_t PopupCount() const { return currentPresentingViewStack_.size(); }
  // Names of the open popups' nodes, front-most last.
  std::vector<std::string> PopupNames() const;

  // ---- Screen buttons and the lock ----
  void PrepareForView(SceneType source, SceneType destination);
  void ShowBonusWordBtn();
  void HideBonusWordBtn();
  void DisableButtonFor(double delay);
  void EnableButton() { buttonCanResponse = true; }
  void disableButtonOnGameComplete() { DisableButtonFor(kGameCompleteButtonLock); }

  // ---- Button handlers (nothing while the lock is set) ----
  void GoBack();
  void InviteFriends();
  void ShuffleWord();
  void TakeTheHint();
  void CheckBonusWord();
  void OpenDictionary();
  void OpenSettingPage();
  void OpenIAP();
  void ShowLanguageDialog();

  // ---- Popup openers ----
  void OpenMainDictionary();
  void OpenBonusWordDictionary();
  void OpenSimpleDictionary();
  void ShowIAPViewOnCoinNotEnough();
  void DisplayRateView();
  void ShowDailyReward() override;
  void ShowOnSaleView() override;
  bool CanShowDailyReward() const override { return dailyRewardPanel; }
  bool CanShowOnSale() const override { return onSaleViewObject; }

  // ---- Guides ----
  void onGuideViewPresent(const std::string& type);
  void onGuideViewDismiss(const std::string& type);
  // The popup in front steps aside (not drawn, no touches) while a guide shows.
  void HideForegroundPopView();
  void ShowForegroundPopView();

 protected:
  void OnCreate() override;

 private:
  void onPopupViewNumbersChange();
  static void Open(engine::Node* popup);
  template <typename Handler, typename Call>
  void Route(Call call);

  ApplicationSceneManager& scenes_;
  const PlayModes& modes_;
  ViewControllerContext& context_;
  engine::Signal<void(bool)> storeOpening_;
  std::vector<IPopupView*> currentPresentingViewStack_;
  std::vector<engine::NodeRef<engine::Node>> currentPresentingViewObjectStack_;
  engine::Connection sceneChange_;
};

}  // namespace letterfall

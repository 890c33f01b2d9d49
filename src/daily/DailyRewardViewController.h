#pragma once
// The daily gift: on the first start of a new day three closed boxes wait;
// the player picks one and gets the reward drawn for the day from the
// configuration's table: coins (doubled by a rewarded video when one is
// ready) or minutes of half-price hints. The day counts as taken only when
// the reward is paid; closing the popup after a box was opened pays what
// the box showed, closing it before leaves the gift for a later start. A
// reward pays once. Owned by the popup layer; pushes itself on the popup
// stack while open.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "daily/DailyRewardBox.h"
#include "engine/Label.h"
#include "presentation/PopupFrame.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"
#include "services/ConfigClass.h"

namespace letterfall {

class DailyRewardViewController : public engine::Node, public IPopupView {
 public:
  static constexpr double kCloseDelay = 1.0;

  struct Sources {
    std::function<const ConfigClass&()> config;  // required: daily_reward, hint_coins
    std::function<int(int, int)> randomInt;      // [min, max)
    std::function<float(float, float)> randomRange;
    std::function<std::string(const std::string&, const std::string&)> text;
    std::function<void(const std::string&)> playSound;
    std::function<void(float)> addCoins;      // GameData.GetCoin
    std::function<void(int)> startHalfPrice;  // GameData.StartHalfPriceCountdown(seconds)
    std::function<void()> markTaken;          // GUIDateTime.MarkTaken for today
    // Runs the payment's store changes as one step (one transaction).
    std::function<void(const std::function<void()>&)> asOneStep;
    std::function<bool()> rewardVideoReady;
    std::function<void()> showRewardVideo;   // sets the Daily placement and asks
    std::function<bool()> rewardIsForDaily;  // the placement is still Daily
    std::function<engine::Connection(std::function<void()>)> subscribeLanguageChange;
    engine::Node* coinTarget = nullptr;  // the coin counter
  };

  explicit DailyRewardViewController(Sources sources);

  // The winner of a draw `r` in 0..999 over `table` (entry 0 when none wins).
  static int DrawIndex(const std::vector<DailyRewardItem>& table, int r);

  DailyRewardItem dailyReward;
  std::array<DailyRewardBox*, 3> candidateBoxes{};
  DailyRewardBox* selectedBox = nullptr;
  engine::Label* msgText = nullptr;
  engine::Label* pickText = nullptr;
  engine::Label* rewardText = nullptr;
  engine::Node* rotateCoinObject = nullptr;
  engine::Node* halfPriceObject = nullptr;
  engine::Label* halfPriceText = nullptr;
  engine::Label* normalPriceText = nullptr;
  engine::Label* halfPriceMessageText = nullptr;
  std::vector<engine::Node*> particleObjects;
  UIViewButton* WatchVideoBtnObject = nullptr;
  UIViewButton* CollectBtnRect = nullptr;
  engine::Node* coinGeneratePlace = nullptr;
  engine::Node* coinParticle = nullptr;
  bool didClickCollect = false;
  bool didClickWatchVideo = false;
  double duration = 0.5;

  void calculateDailyReward();
  void PickABox(DailyRewardBox* box);
  void openGiftBox();
  void AfterOpenGiftBox();
  void ShowRotateCoin();
  void ShowHalfPriceObject();
  void HideParticle();
  void ShowButton();
  void TakeReward();
  void WatchVideo();
  void DailyRewardSuccess();
  void DailyRewardInterrupted();
  void PlayCoinAnimation();
  void AnimateParticle();
  void DisableSelf();
  void CloseView() override;
  engine::Node* PopupNode() override { return this; }

  bool Opened() const { return opened_; }
  bool Paid() const { return paid_; }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  // Pays `coins` (or the half-price period) once and marks the day taken.
  void Pay(int coins);
  void FinishSoon();
  std::string Text(const std::string& key, const std::string& fallback) const;

  Sources sources_;
  PopupFrame frame_;
  bool drawn_ = false;
  bool opened_ = false;
  bool paid_ = false;
  bool closing_ = false;
  engine::ScopedConnections connections_;
  engine::ScopedConnections videoEvents_;  // while open
  engine::Connection languageChange_;
};

}  // namespace letterfall

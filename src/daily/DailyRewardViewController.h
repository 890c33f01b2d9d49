#pragma once
// The daily gift: on the first start of a new day three closed boxes wait;
// the player picks one and gets the reward drawn for the day from the
// configuration's table: coins (doubled by a rewarded video when one is
// ready) or minutes of half-price hints. The day counts as taken only when
// the reward is paid; closing the popup after a box was opened pays what
// the box showed, closing it before leaves the gift for a later start. A
// reward pays once. Owned by the popup layer; pushes itself on the popup
// stack of the view controller while open and listens to the rewarded
// video's outcome on the event hub.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "daily/DailyRewardBox.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Signal.h"
#include "presentation/PopupFrame.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"
#include "services/ConfigClass.h"

namespace letterfall {

class GUIEventHandler;
struct ProgressionContext;
class UIViewController;

class DailyRewardViewController : public engine::Node, public IPopupView {
 public:
  static constexpr double kCloseDelay = 1.0;

  // Where the gift is paid: the player's coins, the half-price period and
  // the day's mark, kept in the store.
  class Purse {
   public:
    virtual ~Purse() = default;
    virtual void AddCoins(float coins) = 0;
    virtual void StartHalfPrice(int seconds) = 0;
    // Today's gift is taken: no gift on the next start of the day.
    virtual void MarkTaken() = 0;
    // Runs the payment's store changes as one step (one transaction).
    virtual void AsOneStep(const std::function<void()>& step) = 0;
  };
  // The rewarded video that doubles a coin gift.
  class Video {
   public:
    virtual ~Video() = default;
    virtual bool Ready() const = 0;
    // Asks for a video on the daily placement.
    virtual void Show() = 0;
    // The placement of the video in progress is still the daily one.
    virtual bool IsForDaily() const = 0;
  };

  // `context` gives the configuration (daily_reward, hint_coins,
  // video_reward_coins), the texts and the sounds; `coinTarget` is the coin
  // counter the coins fly to. All must outlive the popup.
  DailyRewardViewController(const ProgressionContext& context, Purse& purse, Video& video,
                            engine::Random& random, UIViewController& views,
                            GUIEventHandler& events, engine::Node& coinTarget,
                            engine::Sink<void()> languageChanged);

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

  const ConfigClass& Config() const;

  const ProgressionContext& context_;
  Purse& purse_;
  Video& video_;
  engine::Random& random_;
  UIViewController& views_;
  GUIEventHandler& events_;
  engine::Node& coinTarget_;
  engine::Sink<void()> languageChanged_;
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

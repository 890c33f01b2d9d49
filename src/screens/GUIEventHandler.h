#pragma once
// GUIEventHandler: the hub of interface events not tied to the puzzle
// (videos, interstitials, rating, banner, ad removal). Each raise does
// nothing without listeners. One instance, registered as Instance.
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "progress/GameData.h"

namespace letterfall {

class GUIEventHandler : public engine::SingleInstance<GUIEventHandler> {
 public:
  GUIEventHandler() : SingleInstance("GUIEventHandler") {}

  engine::Signal<void()> onFinishSeriesAtChapterSelectPage;
  engine::Signal<void()> onEnterPlayGameView;
  engine::Signal<void()> onFeedbackCompleted;
  engine::Signal<void()> onRewardVideoCompleted;
  engine::Signal<void()> onRewardVideoInterrupted;
  engine::Signal<void()> onInterstitialCompleted;
  engine::Signal<void()> onRateViewDisplay;
  engine::Signal<void()> onRateCompleted;
  engine::Signal<void()> onBannerADAboutToShow;
  engine::Signal<void()> onUserBuyRemoveAd;
  engine::Signal<void()> testOnAdHeightChange;

  void FinishSeriesAtChapterSelectPage() { onFinishSeriesAtChapterSelectPage.Raise(); }
  void EnterPlayGameView() { onEnterPlayGameView.Raise(); }
  void FeedbackCompleted() { onFeedbackCompleted.Raise(); }
  // The video's coins and what the screen adds and advances are one commit.
  void RewardVideoCompleted() {
    auto step = GameData::Step();
    onRewardVideoCompleted.Raise();
  }
  void RewardVideoInterrupted() { onRewardVideoInterrupted.Raise(); }
  void InterstitialCompleted() { onInterstitialCompleted.Raise(); }
  void DisplayRateView() { onRateViewDisplay.Raise(); }
  void RateCompleted() { onRateCompleted.Raise(); }
  void BannerADAboutToShow() { onBannerADAboutToShow.Raise(); }
  void UserBuyRemoveAd() { onUserBuyRemoveAd.Raise(); }
  void TestAdHeightChange() { testOnAdHeightChange.Raise(); }
};

}  // namespace letterfall

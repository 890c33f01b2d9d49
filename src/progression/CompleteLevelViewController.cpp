#include "progression/CompleteLevelViewController.h"

#include "progress/GameData.h"

namespace letterfall {

CompleteLevelViewController::CompleteLevelViewController(Sources sources)
    : SingleInstance("CompleteLevelViewController"), sources_(std::move(sources)) {}

void CompleteLevelViewController::OnCreate() {
  view_ = CanvasObject()->CreateChild<CompleteGameView>(sources_.view);
  onViewWillAppear.Connect([this] { view_->prepareGameView(); }).Release();
}

void CompleteLevelViewController::ViewWillAppear() {
  GameData* data = GameData::Instance;
  if (data && data->curGameMode() == GameMode::Daily && sources_.analytics)
    sources_.analytics("DailyChallengeDone");
  if (sources_.showBackground) sources_.showBackground();
  FadeIn();
  view_->SetActive(false);
  view_->SetActive(true);
  onViewWillAppear.Raise();

  lifted_ = false;
  if (sources_.setOriPos) sources_.setOriPos();
  const ProgressionContext& ctx = *sources_.view.context;
  int u = data ? data->UnlockLevel() : 0;
  int bannerAfter = ctx.config ? ctx.config().banner_ads.after_level : 0;
  if (CompletionCase::ShouldAskCrossPromotion(u, bannerAfter, ctx.AdRemoved()) &&
      sources_.pushCrossPromotion && sources_.pushCrossPromotion() != -1) {
    lifted_ = true;
    if (sources_.upByPush) sources_.upByPush();
    if (sources_.setBannerPM) sources_.setBannerPM(false);
  }
}

void CompleteLevelViewController::ViewWillDisappear() {
  FadeOut();
  onViewWillDisAppear.Raise();
  if (sources_.resetByPull) sources_.resetByPull();
  if (sources_.pullCrossPromotion) sources_.pullCrossPromotion();
  if (sources_.setBannerPM) sources_.setBannerPM(true);
}

}  // namespace letterfall

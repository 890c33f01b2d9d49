/*
 * Drives one showing of the completion screen, from fading in and restarting the content to making
 * room for the promotion strip. The view is built once and reused; each appearance resets it and
 * then raises onViewWillAppear, which starts its sequence. Disappearing undoes the promotion
 * layout and brings the banner back.
 */
#include "progression/CompleteLevelViewController.h"

#include "progress/GameData.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"

namespace letterfall {

CompleteLevelViewController::CompleteLevelViewController(const Needs& needs)
    : SingleInstance("CompleteLevelViewController"), needs_(needs) {}

void CompleteLevelViewController::OnCreate() {
  view_ = CanvasObject()->CreateChild<CompleteGameView>(needs_.context, needs_.daily,
                                                        needs_.coinTarget);
  // Connected once here, so each raise in ViewWillAppear prepares the view exactly one time.
  onViewWillAppear.Connect([this] { view_->prepareGameView(); }).Release();
}

void CompleteLevelViewController::ViewWillAppear() {
  const ScreensContext& ctx = needs_.context;
  GameData& data = ctx.data;
  if (data.curGameMode() == GameMode::Daily) needs_.analytics.DailyChallengeDone();
  ctx.scenes.ShowBackgroundCanvas();
  FadeIn();
  // Switching off and on forces OnDisable and OnEnable even if the view was already active, hiding
  // old parts and refreshing the texts. It must precede the raise below, or the newly started
  // sequence would lose its parts.
  view_->SetActive(false);
  view_->SetActive(true);
  onViewWillAppear.Raise();

  lifted_ = false;
  ScreensPromotion& promotion = needs_.promotion;
  promotion.SetOriPos();
  int u = data.UnlockLevel();
  // Without a config the threshold passed on is 0.
  int bannerAfter = ctx.config ? ctx.config().banner_ads.after_level : 0;
  // The push is attempted only if the first test passes, and the layout changes only if the push
  // succeeds.
  if (CompletionCase::ShouldAskCrossPromotion(u, bannerAfter, ctx.AdRemoved()) &&
      promotion.PushCrossPromotion()) {
    lifted_ = true;
    promotion.UpByPush();
    ctx.shop.SetBannerShown(false);
  }
}

void CompleteLevelViewController::ViewWillDisappear() {
  FadeOut();
  onViewWillDisAppear.Raise();
  // Runs whether or not the strip was pushed; lifted_ keeps its value until the next appearance.
  needs_.promotion.ResetByPull();
  needs_.promotion.PullCrossPromotion();
  needs_.context.shop.SetBannerShown(true);
}

void CompleteLevelViewController::OnDictionaryBtnTap() {
  needs_.context.views.OpenMainDictionary();
}

}  // namespace letterfall

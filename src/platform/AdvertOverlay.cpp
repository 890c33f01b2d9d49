/*
 * Draws a full-screen test advert and counts it down frame by frame. The constructor builds the
 * whole view, OnUpdate then lowers remaining_ and moves the bar and the text, and reaching zero
 * sets ended_ and makes the close control available. Close and StopEarly are the two ways out:
 * both set closed_, report through onClose and destroy the node, so the close is reported once.
 */
#include "platform/AdvertOverlay.h"

#include <cmath>

#include "engine/Icons.h"
#include "engine/Palette.h"
#include "platform/OverlayText.h"

namespace letterfall {

namespace {

const char* Title(AdvertOverlay::Kind kind) {
  switch (kind) {
    case AdvertOverlay::Kind::Interstitial: return "ADVERTISEMENT";
    case AdvertOverlay::Kind::RewardVideo: return "REWARDED VIDEO";
    case AdvertOverlay::Kind::OpenAd: return "APP-OPEN ADVERT";
  }
  return "";
}

}  // namespace

AdvertOverlay::AdvertOverlay(Kind kind, double seconds, Events events)
    : Node("AdvertOverlay"),
      kind_(kind),
      total_(seconds > 0 ? seconds : 0),
      remaining_(total_),
      events_(std::move(events)) {
  StretchToParent();
  persistent = true;
  auto* backdrop = CreateChild<engine::RoundedRect>(
      "Backdrop", engine::Paint::Solid(engine::palette::kAdBackdrop));
  backdrop->StretchToParent();
  backdrop->touchable = true;  // the game underneath takes no touches

  const bool video = kind == Kind::RewardVideo;
  auto* panel = CreateChild<engine::RoundedRect>(
      "AdvertPanel",
      engine::Paint::Gradient(
          engine::GradientKind::Vertical,
          video ? engine::palette::kVideoAdTop : engine::palette::kInterstitialTop,
          video ? engine::palette::kVideoAdBottom : engine::palette::kInterstitialBottom),
      48);
  panel->SetSize({900, 1200});
  const float width = 760;
  platform::AddOverlayText(panel, "AdvertKind", Title(kind), 80, 380, engine::FontFace::Display,
                           engine::Color::White(), width);
  platform::AddOverlayText(panel, "AdvertNote", "A test advert of the desktop ad network", 40, 250,
                           engine::FontFace::Regular, engine::Color(1, 1, 1, 0.8f), width);
  engine::TextStyle iconStyle;
  iconStyle.face = engine::FontFace::Icons;
  iconStyle.fontSize = 220;
  iconStyle.color = engine::Color(1, 1, 1, 0.9f);
  auto* icon = panel->CreateChild<engine::Label>(
      "AdvertIcon", video ? engine::icons::kVideo : engine::icons::kPlay, iconStyle);
  icon->SetSize({400, 300});
  icon->anchoredPosition = {0, 10};
  countdown_ = platform::AddOverlayText(panel, "AdvertCountdown", "", 48, -260,
                                        engine::FontFace::Bold, engine::Color::White(), width);
  auto* track = panel->CreateChild<engine::RoundedRect>(
      "AdvertTrack", engine::Paint::Solid(engine::Color(1, 1, 1, 0.25f)), 12);
  track->SetSize({700, 24});
  track->anchoredPosition = {0, -380};
  bar_ = track->CreateChild<engine::RoundedRect>(
      "AdvertProgress", engine::Paint::Solid(engine::palette::kBarBright), 12);
  bar_->StretchToParent();
  bar_->fillAmount = 0;

  close_ = CreateChild<engine::RoundedRect>(
      "CloseButton", engine::Paint::Solid(engine::Color(1, 1, 1, 0.92f)), 55);
  close_->SetAnchors({1, 1}, {1, 1});
  close_->SetSize({110, 110});
  close_->anchoredPosition = {-90, -150};
  close_->hitShape = engine::HitShape::Circle;
  engine::TextStyle closeStyle;
  closeStyle.face = engine::FontFace::Icons;
  closeStyle.fontSize = 56;
  closeStyle.color = engine::palette::kAdClose;
  close_->CreateChild<engine::Label>("Icon", engine::icons::kClose, closeStyle)->StretchToParent();
  close_->onClick.Connect([this](const engine::PointerEvent&) { Close(); }).Release();
  // A rewarded video shows its close control from the start; the other kinds get it when OnUpdate
  // ends the countdown.
  close_->visible = close_->touchable = Closable();
  ShowRemaining();
}

bool AdvertOverlay::Closable() const {
  return !closed_ && (kind_ == Kind::RewardVideo || ended_);
}

void AdvertOverlay::ShowRemaining() {
  // Rounding up keeps the text from reaching 0 early: 4.2 s left reads as 5, and the last fraction
  // of a second still as 1.
  const int seconds = static_cast<int>(std::ceil(remaining_));
  // Called every frame, but the label is rewritten only when the whole second changes.
  // shownSecond_ starts at -1, so the first call always writes, and ended_ lets the closing text
  // through even if the number is the same.
  if (seconds == shownSecond_ && !ended_) return;
  shownSecond_ = seconds;
  if (ended_) {
    countdown_->text = kind_ == Kind::RewardVideo ? "Reward earned: close to collect" : "Close";
  } else if (kind_ == Kind::RewardVideo) {
    countdown_->text = "Reward in " + std::to_string(seconds) + " s";
  } else {
    countdown_->text = "Close in " + std::to_string(seconds) + " s";
  }
}

void AdvertOverlay::OnUpdate(float dt) {
  if (ended_ || closed_) return;
  remaining_ -= dt;
  if (remaining_ <= 0) {
    remaining_ = 0;
    ended_ = true;
    close_->visible = close_->touchable = true;
    if (events_.onCountdownEnd) events_.onCountdownEnd();
  }
  // With a total of 5 s and 2 s left the bar is filled to 1 - 2/5 = 0.6. A total of 0 would divide
  // by zero, so it counts as full.
  bar_->fillAmount = total_ > 0 ? static_cast<float>(1 - remaining_ / total_) : 1.0f;
  ShowRemaining();
}

// Reports the end as premature, hence onClose(true). After the countdown has ended it does
// nothing, so an earned reward is not taken back by a late stop.
void AdvertOverlay::StopEarly(const std::string& reason) {
  if (closed_ || ended_) return;
  countdown_->text = reason;
  closed_ = true;
  if (events_.onClose) events_.onClose(true);
  Destroy();
}

void AdvertOverlay::Close() {
  if (!Closable()) return;
  // Set before the callback, so that a listener calling Close again gets no second report. The
  // argument is true when the countdown had not ended, which only a rewarded video allows here.
  closed_ = true;
  if (events_.onClose) events_.onClose(!ended_);
  Destroy();
}

}  // namespace letterfall

/*
 * Keeps one banner above the top edge and runs its slide as a tween sequence. The message methods
 * build their text and go through Show, which sets the label and then calls move. The flag moving_
 * ties these together: it is set when a slide starts, turns away further slides until then, and is
 * cleared by the sequence's last callback or by OnDisable.
 */
#include "engagement/GameNotification.h"

#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall {

GameNotification::GameNotification() : SingleInstance("GameNotification") {
  StretchToParent();
  rt = CreateChild<engine::RoundedRect>(
      "Banner",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kBannerTop,
                              engine::palette::kBannerBottom),
      40);
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  // With anchor and pivot both at the top edge, y = 0 is fully on screen, and HiddenHeight, 130 +
  // 10 = 140, is just above it.
  rt->pivot = {0.5f, 1};
  rt->SetSize({920, 130});
  content = rt->CreateChild<engine::Label>("BannerText");
  content->SetSize({860, 110});
  content->style.fontSize = 48;
  content->style.bestFit = true;
  content->style.color = engine::Color::White();
  rt->anchoredPosition = {0, HiddenHeight()};
}

void GameNotification::OnEnable() { rt->anchoredPosition = {0, HiddenHeight()}; }

// A killed sequence does not reach its last callback, so moving_ is reset here; otherwise no later
// banner would slide.
void GameNotification::OnDisable() {
  moveTween_.Kill();
  moving_ = false;
  rt->anchoredPosition = {0, HiddenHeight()};
}

void GameNotification::DailyUnlock() {
  std::string message = Text("Unlocked at Level", "Unlocked at Level {0}");
  const std::string level = std::to_string(kDailyUnlockLevel);
  size_t at = message.find("{0}");
  if (at != std::string::npos) {
    message.replace(at, 3, level);
  } else {
    // A translation without the placeholder still shows the number, added after a space.
    message += " " + level;
  }
  Show(message);
}

void GameNotification::onBonusWordAlreadyFound(const std::string&) {
  Show(Text("Bonus_word_already_found!", "Bonus_word_already_found!"));
}

void GameNotification::onWrongWordLength() {
  Show(Text("Wrong_word_length!", "Wrong_word_length!"));
}

void GameNotification::Show(const std::string& message) {
  content->text = message;
  move();
}

void GameNotification::move() {
  engine::World* world = GetWorld();
  // Returning here still leaves the new text set by Show. A full slide takes 0.5 + 0.5 + 0.5 = 1.5
  // seconds.
  if (moving_ || !world || !ActiveInHierarchy()) return;
  moving_ = true;
  auto& tweens = world->Tweens();
  rt->anchoredPosition = {0, HiddenHeight()};
  moveTween_ = tweens.NewSequence();
  moveTween_.Append(tweens.AnchorPos(rt, {0, 0}, kSlide))
      .AppendInterval(kStay)
      .Append(tweens.AnchorPos(rt, {0, HiddenHeight()}, kSlide))
      .AppendCallback([this] { moving_ = false; })
      .SetLink(this);
}

}  // namespace letterfall

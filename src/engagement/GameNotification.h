#pragma once
// GameNotification: the small message banner that slides down from the top
// of the screen, stays 0.5 s and slides back: the locked daily button's
// "Unlocked at Level 15", a bonus word found again, a word of the wrong
// length. A banner asked for while one is sliding changes its text and does
// not slide again. One instance, built by the start-up in the overlay layer
// above the screens.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"

namespace letterfall {

class GameNotification : public engine::SingleInstance<GameNotification> {
 public:
  static constexpr double kSlide = 0.5;
  static constexpr double kStay = 0.5;
  static constexpr int kDailyUnlockLevel = 15;

  GameNotification();

  // Language texts by key with their defaults; empty: the defaults.
  std::function<std::string(const std::string&, const std::string&)> text;

  engine::RoundedRect* rt = nullptr;
  engine::Label* content = nullptr;

  void DailyUnlock();
  void onBonusWordAlreadyFound(const std::string& word);
  void onWrongWordLength();
  // Shows `message` (already in the player's language).
  void Show(const std::string& message);
  void move();

  // The text on screen, empty when the banner is away.
  std::string TextOnScreen() const { return moving_ ? content->text : std::string(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string Text(const std::string& key, const std::string& fallback) const {
    return text ? text(key, fallback) : fallback;
  }
  float HiddenHeight() const { return rt->Size().y + 10; }

  engine::Sequence moveTween_;
  bool moving_ = false;
};

}  // namespace letterfall

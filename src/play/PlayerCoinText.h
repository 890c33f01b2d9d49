#pragma once
// PlayerCoinText: the coin balance on the coin counter. Waits (a frame at a
// time) for the configuration, then follows the balance; a balance that
// grows pulses the whole counter (1.2 over 0.3 s, back over 0.2 s), one that
// drops just updates. Registered as Instance.
#include <functional>

#include "engine/Label.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"

namespace letterfall {

class GameData;

class PlayerCoinText : public engine::SingleInstance<PlayerCoinText> {
 public:
  // `data` outlives the counter.
  PlayerCoinText(GameData& data, engine::Label* coinText, engine::Node* counter,
                 std::function<bool()> configReady = {});

  engine::Label* coinText;
  engine::Node* rt;  // the whole counter
  float lastCoinValue = 0;

  // The shortest text of a balance ("150", "12.5").
  static std::string Format(float value);

 protected:
  void OnUpdate(float dt) override;

 private:
  void Show(float balance);

  GameData& data_;
  std::function<bool()> configReady_;
  bool following_ = false;
  engine::Tween scaleTween_;
  engine::Connection balanceChange_;
};

}  // namespace letterfall

/*
 * Keeps a label in step with the coin balance. OnUpdate polls until the game data and
 * configuration are ready, shows the first balance without a pulse and connects once; after that
 * the change signal does the work.
 */
#include "play/PlayerCoinText.h"

#include <cstdio>
#include <string>

#include "engine/World.h"
#include "progress/GameData.h"

namespace letterfall {

PlayerCoinText::PlayerCoinText(engine::Label* text, engine::Node* counter,
                               std::function<bool()> configReady)
    : RegisteredInstance("PlayerCoinText"),
      coinText(text),
      rt(counter),
      configReady_(std::move(configReady)) {}

std::string PlayerCoinText::Format(float value) {
  char buffer[32];
  // Drops trailing zeros, so 150.0 prints as "150".
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

void PlayerCoinText::Show(float balance) { coinText->text = Format(balance); }

void PlayerCoinText::OnUpdate(float) {
  if (following_) return;
  GameData* data = GameData::Instance;
  if (!data || (configReady_ && !configReady_())) return;
  following_ = true;
  lastCoinValue = data->CoinBalance();
  Show(lastCoinValue);
  balanceChange_ = data->onCoinBalanceChange.Connect([this, data] {
    const float balance = data->CoinBalance();
    Show(balance);
    if (balance > lastCoinValue && GetWorld() && rt) {
      // Ends a pulse still running, so two quick gains do not both drive the scale.
      scaleTween_.Kill();
      auto& tweens = GetWorld()->Tweens();
      scaleTween_ = tweens.NewSequence()
                        .Append(tweens.Scale(rt, 1.2f, 0.3))
                        .Append(tweens.Scale(rt, 1.0f, 0.2));
    }
    // Stored after drops too: 100 to 60 to 80 pulses on the last step.
    lastCoinValue = balance;
  });
}

}  // namespace letterfall

/*
 * Shows the coin balance in a label and keeps it current. OnUpdate polls until the configuration
 * is ready, then shows the balance once and subscribes to its changes; from there the signal does
 * the work and later frames return at once.
 */
#include "play/PlayerCoinText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/World.h"
#include "progress/GameData.h"

namespace letterfall {

PlayerCoinText::PlayerCoinText(GameData& data, engine::Label* text, engine::Node* counter,
                               std::function<bool()> configReady)
    : SingleInstance("PlayerCoinText"),
      coinText(text),
      rt(counter),
      data_(data),
      configReady_(std::move(configReady)) {}

std::string PlayerCoinText::Format(float value) {
  // The fewest decimals that read back as the same float, never an exponent:
  // 1000000 shows as "1000000", 0.5 as "0.5".
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  // 12.5 prints as "12", which reads back differently, then as "12.5", which matches and stops. A
  // value that needs more than nine decimals keeps the nine-decimal text.
  for (int decimals = 0; decimals <= 9; ++decimals) {
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
}

void PlayerCoinText::Show(float balance) { coinText->text = Format(balance); }

void PlayerCoinText::OnUpdate(float) {
  if (following_) return;
  if (configReady_ && !configReady_()) return;
  GameData* data = &data_;
  // Set before subscribing, so the handler is connected only once.
  following_ = true;
  lastCoinValue = data->CoinBalance();
  Show(lastCoinValue);
  balanceChange_ = data->onCoinBalanceChange.Connect([this, data] {
    const float balance = data->CoinBalance();
    Show(balance);
    // Compared before lastCoinValue is overwritten below. The running pulse is killed first so
    // that two sequences don't drive the same scale.
    if (balance > lastCoinValue && GetWorld() && rt) {
      scaleTween_.Kill();
      auto& tweens = GetWorld()->Tweens();
      scaleTween_ = tweens.NewSequence()
                        .Append(tweens.Scale(rt, 1.2f, 0.3))
                        .Append(tweens.Scale(rt, 1.0f, 0.2));
    }
    lastCoinValue = balance;
  });
}

}  // namespace letterfall

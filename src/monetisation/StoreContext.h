#pragma once
// What the store's popups and the video placements ask of the game around
// them: the language's text, the store's prices, the video's coins from the
// configuration, and the coin flights' chance and sound. Implemented by the
// composition root (and by small fakes in tests); outlives the popups.
#include <string>

namespace letterfall {

class StoreContext {
 public:
  virtual ~StoreContext() = default;
  virtual std::string Text(const std::string& key, const std::string& fallback) const = 0;
  // The store's price of a product ("" while the store has none).
  virtual std::string Price(int productIndex) const = 0;
  // The configuration holds its real values (before, no video is offered).
  virtual bool ConfigReady() const = 0;
  virtual float VideoRewardCoins() const = 0;
  // The coin flights' random draw in [lo, hi) and their sound.
  virtual float RandomRange(float lo, float hi) = 0;
  virtual void PlaySound(const std::string& name) = 0;
};

}  // namespace letterfall

#pragma once
// Offers the on-sale pack to a player short of coins: counts consecutive
// level starts with a balance below the configured threshold (stored under
// "lastxLevelLessThanParticularValue") and opens the offer 0.2 s after the
// start whose count is listed in `last_x_levels`. Owned by the top-level
// view controller; listens to onEnterPlayGameView through it.
#include <functional>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "services/ConfigClass.h"

namespace letterfall {

class OnSaleChecker {
 public:
  static constexpr std::string_view kCounterKey = "lastxLevelLessThanParticularValue";
  static constexpr double kShowDelay = 0.2;

  struct Sources {
    engine::KeyValueStore* store = nullptr;  // required
    std::function<float()> coinBalance;
    std::function<const ConfigClass&()> config;
    std::function<void()> showOnSaleView;
  };

  explicit OnSaleChecker(Sources sources) : sources_(std::move(sources)) {}

  int lastXLevels() const { return sources_.store->GetInt(kCounterKey, 0); }
  void SetLastXLevels(int value) { sources_.store->SetInt(kCounterKey, value); }

  // One level start; schedules the offer on `owner` when it is due. Returns
  // whether it was scheduled.
  bool OnSalePopupCheckOnLevelStart(engine::Node* owner);

 private:
  Sources sources_;
};

}  // namespace letterfall

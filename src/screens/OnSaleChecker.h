#pragma once
// Offers the on-sale pack to a player short of coins: counts consecutive
// level starts with a balance below the configured threshold (stored under
// "lastxLevelLessThanParticularValue") and opens the offer 0.2 s after the
// start whose count is listed in `last_x_levels`. Owned by the top-level
// view controller; listens to onEnterPlayGameView through it.
#include <string_view>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "progress/GameData.h"
#include "screens/LaunchPopupChooser.h"
#include "services/ConfigClass.h"

namespace letterfall {

class OnSaleChecker {
 public:
  static constexpr std::string_view kCounterKey = "lastxLevelLessThanParticularValue";
  static constexpr double kShowDelay = 0.2;

  // The balance is `data`'s, the rule `config`'s (read at each use), the
  // offer `popups`'; all outlive the object.
  OnSaleChecker(engine::KeyValueStore& store, GameData& data, const ConfigClass& config,
                LaunchPopups& popups)
      : store_(store), data_(data), config_(config), popups_(popups) {}

  int lastXLevels() const { return store_.GetInt(kCounterKey, 0); }
  void SetLastXLevels(int value) { store_.SetInt(kCounterKey, value); }

  // One level start; schedules the offer on `owner` when it is due. Returns
  // whether it was scheduled.
  bool OnSalePopupCheckOnLevelStart(engine::Node* owner);

 private:
  engine::KeyValueStore& store_;
  GameData& data_;
  const ConfigClass& config_;
  LaunchPopups& popups_;
};

}  // namespace letterfall

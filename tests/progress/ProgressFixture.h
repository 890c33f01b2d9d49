/*
 * Gives progress tests a known start: fixed coin amounts, a last level of 100 and a set local
 * time. A test can pass its own store instead of the built-in one and keeps ownership of it.
 */
#pragma once
// A progress store over an in-memory key-value store, a configuration record
// and a World whose virtual clock also drives the local clock.
#include <memory>
#include <string>

#include "engine/LocalClock.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "progress/GameData.h"
#include "services/ConfigClass.h"

namespace letterfall::testing {

inline engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0) {
  // The result is dereferenced unchecked, so the parts must form a real date and time.
  return *engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

struct ProgressFixture {
  engine::World world;
  engine::MemoryStore store;
  engine::LocalClock clock;
  ConfigClass config;
  FixedProgressContext context;
  std::string& language = context.language;
  int& lastLevel = context.lastLevel;
  GameData* data = nullptr;

  explicit ProgressFixture(engine::KeyValueStore* useStore = nullptr,
                           engine::DateTime start = At(2026, 12, 23, 13, 0, 0)) {
    config.init_coins = 200;
    config.hint_coins = 100;
    config.bonus_coins = 3;
    config.star_coins = 2;
    config.video_reward_coins = 20;
    config.chapter_reward_coins = 25;
    config.brilliance_number = {1, 2};
    // The clock reads the time through this fixture's address, so the fixture must stay where it
    // was built.
    clock.StartAt(start, [this] { return world.Time(); });
    lastLevel = 100;
    // Created last, once the configuration, clock and last level are set.
    data = world.Root().CreateChild<GameData>(useStore ? *useStore : store, config, clock, context);
  }
};

}  // namespace letterfall::testing

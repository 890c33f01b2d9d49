#pragma once
// GUICountDown: a countdown of whole seconds from a start time kept in the
// key-value store, so that a period survives restarts. Ticks 0.1 s after it
// starts and then every second, reporting the minutes within the hour and the
// seconds left; raises FinishCountDownAction once more seconds have passed
// than the period holds, and stops. Created and owned by its parent node (the
// progress store creates one for the half-price hint period).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace letterfall {

class GUICountDown : public engine::Node {
 public:
  // `nowTicks`: local wall time in 100 ns ticks since 1 January of year 1.
  GUICountDown(engine::KeyValueStore& store, std::function<int64_t()> nowTicks);

  engine::Signal<void(int64_t minutes, int64_t seconds)> UpdateAction;
  engine::Signal<void()> FinishCountDownAction;

  // Takes the start time stored under `key` when it parses as a 64-bit
  // integer; otherwise starts now and stores that. Then counts `time` seconds.
  void GetSetGo(std::string_view key, int time);
  int TimeToGo() const { return time_; }
  // Stores the length and (re)starts counting.
  void SetTimeToGo(int seconds);
  void StartCountDown();
  void StopCountDown();
  // One tick; public so the owner can force an evaluation.
  void countDown();

  int64_t lastCountTime() const { return lastCountTime_; }
  int64_t timeSpan() const { return timeSpan_; }

  static constexpr int64_t kTicksPerSecond = 10'000'000;

 private:
  engine::KeyValueStore& store_;
  std::function<int64_t()> nowTicks_;
  int time_ = 0;
  int64_t lastCountTime_ = 0;
  int64_t timeSpan_ = 0;
};

}  // namespace letterfall

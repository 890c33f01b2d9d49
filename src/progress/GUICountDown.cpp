#include "progress/GUICountDown.h"

#include <utility>

#include "progress/InvariantNumbers.h"

namespace letterfall {

namespace {
constexpr const char* kTickName = "countDown";
}

GUICountDown::GUICountDown(engine::KeyValueStore& store, std::function<int64_t()> nowTicks)
    : engine::Node("GUICountDown"), store_(store), nowTicks_(std::move(nowTicks)) {}

void GUICountDown::GetSetGo(std::string_view key, int time) {
  int64_t stored = 0;
  // Ticks count from year 1, so a negative start is damage (and would overflow the elapsed time).
  if (store_.HasKey(key) && InvariantNumbers::ParseInt64(store_.GetString(key), stored) &&
      stored >= 0) {
    lastCountTime_ = stored;
  } else {
    // Absent or damaged: the period starts anew from now.
    lastCountTime_ = nowTicks_();
    store_.SetString(key, InvariantNumbers::FormatInt64(lastCountTime_));
  }
  SetTimeToGo(time);
}

void GUICountDown::SetTimeToGo(int seconds) {
  time_ = seconds;
  StartCountDown();
}

void GUICountDown::StartCountDown() {
  // Cancelling first keeps a restart from leaving two repeating calls running.
  CancelInvoke(kTickName);
  InvokeRepeating(kTickName, 0.1, 1.0, [this] { countDown(); });
}

void GUICountDown::StopCountDown() { CancelInvoke(kTickName); }

void GUICountDown::countDown() {
  // Whole seconds, truncated toward zero.
  const int64_t elapsed = (nowTicks_() - lastCountTime_) / kTicksPerSecond;
  // With a length of 60, an elapsed 60 still reports 0 minutes 0 seconds; 61 finishes.
  if (time_ < elapsed) {
    StopCountDown();
    FinishCountDownAction.Raise();  // the owner may discard this object here
    return;
  }
  timeSpan_ = time_ - elapsed;
  // Hours are dropped: 3725 seconds left reports 2 minutes and 5 seconds.
  UpdateAction.Raise((timeSpan_ % 3600) / 60, timeSpan_ % 60);
}

}  // namespace letterfall

#include "engine/LocalClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

DateTime LocalClock::SystemNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second (tm_sec 60) is folded into the minute's last second.
  auto value = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                   local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
  return value.value_or(DateTime{});
}

DateTime LocalClock::Now() const {
  DateTime base = anchor_ ? *anchor_ : SystemNow();
  double seconds = offset_ + (anchor_ ? Elapsed() - elapsedAtAnchor_ : 0.0);
  // A sum of frame steps (60 x 1/60 s) lands a hair under the whole second it means.
  return base.AddSeconds(static_cast<int64_t>(std::floor(seconds + 1e-6)));
}

void LocalClock::StartAt(DateTime start, ElapsedSeconds elapsed) {
  elapsed_ = std::move(elapsed);
  anchor_ = start;
  elapsedAtAnchor_ = Elapsed();
  offset_ = 0;
}

void LocalClock::FollowSystem() {
  anchor_.reset();
  elapsed_ = {};
  offset_ = 0;
}

void LocalClock::Set(DateTime now) {
  anchor_ = now;
  elapsedAtAnchor_ = Elapsed();
  offset_ = 0;
}

void LocalClock::Advance(double seconds) { offset_ += seconds; }

}  // namespace engine
